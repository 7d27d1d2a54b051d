#pragma once
// The stand-in insurer as an HTTP service on 127.0.0.1: the claims web service at
// kEndpointPath (POST for the operations, GET answering 200 as the online check's probe) and
// the cloud document storage under "/storage". It runs on its own threads; start() returns once
// it accepts connections.

#include <QString>
#include <memory>

#include "insurer/claims_service.h"
#include "insurer/sampledata.h"

namespace insurer {

class Server {
  public:
    static constexpr const char* kEndpointPath = "/claims-service";

    // State (uploads, claims, stored documents) is kept in `stateFolder`, created when missing.
    explicit Server(QString stateFolder, ServiceOptions options = {});
    Server(QString stateFolder, SampleData data, ServiceOptions options = {});
    ~Server();  // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1:port (0: any free port) and returns the port. Raises
    // std::runtime_error when the port cannot be bound or the server is already running.
    int start(int port = 0);
    void stop();
    bool running() const;
    int port() const;

    // "http://127.0.0.1:PORT/claims-service"
    QString endpointAddress() const;
    // "http://127.0.0.1:PORT/storage/upload"
    QString storageUploadAddress() const;

    const SampleData& sampleData() const;
    // ClaimsService::hold on the running service.
    int holdClaims(const QList<HeldClaim>& claims);
    // ClaimsService::holdMembers on the running service.
    int holdMembers(const QList<Member>& members);

    // Requests with a larger body, however it is sent, are refused with 413 (64 MiB unless set;
    // tests set less). Takes effect at the next start().
    void setMaxRequestBytes(size_t bytes);

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Writes the gateway's configuration file into `folder`, naming `address` as the endpoint.
// Returns false when the file cannot be written.
bool writeGatewayConfig(const QString& folder, const QString& address);

}  // namespace insurer
