#include "insurer/server.h"

#include <httplib.h>

#include <QDir>
#include <QSaveFile>
#include <stdexcept>
#include <thread>

#include "insurer/storage.h"
#include "platform/xml/xml.h"

namespace insurer {

namespace {
// Claim documents of a large transmittal fit well within this; anything bigger is refused.
constexpr size_t kMaxRequestBytes = 64 * 1024 * 1024;
}  // namespace

struct Server::Impl {
    QString folder;
    std::unique_ptr<ClaimsService> claims;
    std::unique_ptr<StorageService> storage;
    httplib::Server http;
    std::thread thread;
    int port = 0;
};

Server::Server(QString stateFolder, ServiceOptions options)
    : Server(std::move(stateFolder), SampleData::builtIn(), std::move(options)) {}

Server::Server(QString stateFolder, SampleData data, ServiceOptions options)
    : d_(std::make_unique<Impl>()) {
    d_->folder = std::move(stateFolder);
    QDir().mkpath(d_->folder);
    std::map<QString, QString> storageAccounts;
    for (const Account& a : data.accounts) storageAccounts[a.storageUserId] = a.storagePassword;
    d_->claims = std::make_unique<ClaimsService>(std::move(data), d_->folder, std::move(options));
    d_->storage =
        std::make_unique<StorageService>(QDir(d_->folder).filePath("storage"), storageAccounts);

    d_->http.set_payload_max_length(kMaxRequestBytes);
    d_->http.Post(kEndpointPath, [this](const httplib::Request& req, httplib::Response& res) {
        const ClaimsService::HttpAnswer a = d_->claims->handle(QByteArray::fromStdString(req.body));
        res.status = a.status;
        res.set_content(a.body.toStdString(), "application/xml; charset=utf-8");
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
    if (d_->thread.joinable()) throw std::runtime_error("the insurer is already running");
    const int bound = port == 0 ? d_->http.bind_to_any_port("127.0.0.1")
                                : (d_->http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    d_->port = bound;
    d_->thread = std::thread([this] { d_->http.listen_after_bind(); });
    while (!d_->http.is_running()) std::this_thread::yield();
    return bound;
}

void Server::stop() {
    if (!d_->thread.joinable()) return;
    d_->http.stop();
    d_->thread.join();
}

bool Server::running() const {
    return d_->http.is_running();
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

const SampleData& Server::sampleData() const {
    return d_->claims->data();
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
