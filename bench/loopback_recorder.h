#pragma once
// For the benchmarks of web-service calls: a loopback server standing in front of a copy of the
// stand-in insurer's service, keeping every body the module sent and the reply it was given, so
// that a floor can post the very same bodies and compare what comes back.
#include <httplib.h>

#include <QString>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "insurer/claims_service.h"
#include "insurer/sampledata.h"
#include "insurer/server.h"

namespace benchsupport {

// Stands between the gateway and a copy of the service, keeping each body and its reply.
struct Recorder {
    insurer::ClaimsService service;
    httplib::Server http;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> bodies, replies;

    Recorder(const QString& folder, insurer::ServiceOptions options)
        : service(insurer::SampleData::builtIn(), folder, std::move(options)) {
        http.Post(insurer::Server::kEndpointPath,
                  [this](const httplib::Request& req, httplib::Response& res) {
                      const auto a = service.handle(QByteArray::fromStdString(req.body));
                      std::lock_guard<std::mutex> lock(mutex);
                      bodies.push_back(req.body);
                      replies.push_back(a.body.toStdString());
                      res.status = a.status;
                      res.set_content(a.body.toStdString(), "application/xml; charset=utf-8");
                  });
        http.set_tcp_nodelay(true);
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~Recorder() {
        http.stop();
        thread.join();
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(port)
            .arg(insurer::Server::kEndpointPath);
    }
};

}  // namespace benchsupport
