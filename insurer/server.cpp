#include "insurer/server.h"

#include <httplib.h>
#include <strings.h>
#include <sys/socket.h>

#include <QDir>
#include <QSaveFile>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "insurer/request_gate.h"
#include "insurer/storage.h"
#include "platform/xml/xml.h"

namespace insurer {

namespace {
// Claim documents of a large transmittal fit well within this; anything bigger is refused.
constexpr size_t kMaxRequestBytes = 64 * 1024 * 1024;
// Connections the system completes and holds until the server takes them: a burst of callers
// (the main job, the status-inquiry benchmark) waits there instead of being dropped.
constexpr int kListenBacklog = 1024;
// Connections served at once. A connection reaches a worker only with its request's head
// complete: a caller that connects and sends nothing, or sends its head slowly, holds none.
constexpr size_t kWorkerThreads = 64;
// How long a connection may take to send a request's line and headers, counted from its
// connection or from the last answer on it, and how long any read of a body may wait for the
// next bytes. The callers are programs on this machine, which send at once.
constexpr time_t kRequestDeadlineSec = 2;
constexpr size_t kRequestsPerConnection = 100000;

bool isChunked(const httplib::Request& req) {
    return req.has_header("Transfer-Encoding") &&
           ::strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
}

// A body whose length is not declared: sent in chunks, or read until the connection closes.
bool hasUndeclaredBody(const httplib::Request& req) {
    if (isChunked(req)) return true;
    if (req.has_header("Content-Length")) return false;
    return req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
           req.method == "DELETE" || req.method == "PRI";
}

void refuseTooLarge(httplib::Response& res) {
    // Answered before the whole body was read, so the connection ends with it.
    res.status = 413;
    res.set_header("Connection", "close");
    res.set_content("request too large\n", "text/plain; charset=utf-8");
}
}  // namespace

struct Server::Impl {
    QString folder;
    std::unique_ptr<ClaimsService> claims;
    std::unique_ptr<StorageService> storage;
    GatedServer http;
    RequestGate gate{http, kWorkerThreads, std::chrono::seconds(kRequestDeadlineSec)};
    int port = 0;
    std::atomic<size_t> maxRequestBytes{kMaxRequestBytes};

    void serveOperation(httplib::Response& res, const httplib::ContentReader& reader);
};

// httplib checks a declared length against its cap, but reads a body sent in chunks (or until
// the connection closes) whole; so the body is counted here as it arrives.
void Server::Impl::serveOperation(httplib::Response& res, const httplib::ContentReader& reader) {
    const size_t cap = maxRequestBytes;
    std::string body;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, size_t length) {
        if (length > cap - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooLarge || res.status == 413) return refuseTooLarge(res);
    if (!complete) {
        res.status = 400;
        res.set_header("Connection", "close");
        return;
    }
    const ClaimsService::HttpAnswer a = claims->handle(QByteArray::fromStdString(body));
    res.status = a.status;
    res.set_content(a.body.toStdString(), "application/xml; charset=utf-8");
}

Server::Server(QString stateFolder, ServiceOptions options)
    : Server(std::move(stateFolder), SampleData::builtIn(), std::move(options)) {}

Server::Server(QString stateFolder, SampleData data, ServiceOptions options)
    : d_(std::make_unique<Impl>()) {
    d_->folder = std::move(stateFolder);
    QDir().mkpath(d_->folder);
    std::map<QString, QString> storageAccounts;
    for (const Account& a : data.accounts) storageAccounts[a.storageUserId] = a.storagePassword;
    d_->storage =
        std::make_unique<StorageService>(QDir(d_->folder).filePath("storage"), storageAccounts);
    d_->claims = std::make_unique<ClaimsService>(std::move(data), d_->folder, std::move(options));
    // The server holds both services: required documents must be ones its storage keeps.
    d_->claims->setStoredDocumentCheck([storage = d_->storage.get()](const QString& address) {
        return storage->gaveOut(address);
    });

    // Replies go out as soon as they are written: with Nagle's algorithm a caller that keeps its
    // connection waits for the delayed acknowledgement of its previous request. Set on the
    // listening socket, the option is inherited by every accepted one.
    d_->http.set_tcp_nodelay(true);
    d_->http.set_keep_alive_timeout(kRequestDeadlineSec);
    // A caller that keeps its connection keeps it for a whole batch, not a handful of requests.
    d_->http.set_keep_alive_max_count(kRequestsPerConnection);
    d_->http.set_read_timeout(kRequestDeadlineSec, 0);
    // Only the routes that count what they read take a body of undeclared length.
    d_->http.set_logger([gate = &d_->gate](const httplib::Request&, const httplib::Response&) {
        gate->answered();
    });
    d_->http.set_pre_routing_handler([gate = &d_->gate](const httplib::Request& req,
                                                        httplib::Response& res) {
        gate->headRead();
        const bool counted = req.method == "POST" &&
                             (req.path == kEndpointPath || req.path == StorageService::kUploadPath);
        if (counted || !hasUndeclaredBody(req)) return httplib::Server::HandlerResponse::Unhandled;
        refuseTooLarge(res);
        return httplib::Server::HandlerResponse::Handled;
    });
    d_->http.Post(kEndpointPath, [this](const httplib::Request&, httplib::Response& res,
                                        const httplib::ContentReader& reader) {
        d_->serveOperation(res, reader);
    });
    d_->http.Get(kEndpointPath, [](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_content("claims service is up\n", "text/plain; charset=utf-8");
    });
    d_->storage->mount(d_->http);
}

Server::~Server() {
    stop();
}

int Server::start(int port) {
    if (d_->gate.running()) throw std::runtime_error("the insurer is already running");
    const int bound = port == 0 ? d_->http.bind_to_any_port("127.0.0.1")
                                : (d_->http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    d_->http.widenBacklog(kListenBacklog);
    d_->http.set_payload_max_length(d_->maxRequestBytes);
    d_->port = bound;
    d_->gate.start(d_->http.listener());
    return bound;
}

void Server::stop() {
    d_->gate.stop();
}

bool Server::running() const {
    return d_->gate.running();
}
int Server::port() const {
    return d_->port;
}

QString Server::endpointAddress() const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(d_->port).arg(QLatin1String(kEndpointPath));
}

QString Server::storageUploadAddress() const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(d_->port)
        .arg(QLatin1String(StorageService::kUploadPath));
}

void Server::setMaxRequestBytes(size_t bytes) {
    d_->maxRequestBytes = bytes;
}

const SampleData& Server::sampleData() const {
    return d_->claims->data();
}

int Server::holdClaims(const QList<HeldClaim>& claims) {
    return d_->claims->hold(claims);
}

int Server::holdMembers(const QList<Member>& members) {
    return d_->claims->holdMembers(members);
}

bool writeGatewayConfig(const QString& folder, const QString& address) {
    platform::xml::Document doc;
    platform::xml::Element root = doc.createRoot("configuration");
    platform::xml::Element endpoint = root.appendChild("client").appendChild("endpoint");
    endpoint.setAttribute("name", "ClaimsService");
    endpoint.setAttribute("address", address);
    QDir().mkpath(folder);
    QSaveFile f(QDir(folder).filePath("Quelta.Tavisk.Gateway.dll.config"));
    const QByteArray bytes = doc.toUtf8(true);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace insurer
