// The gateway against a service that answers at its own pace or in a costly form: every call
// ends within the sum of its limits, and a reply whose element carries tens of thousands of
// attributes is refused before it is read.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include "components/gateway.h"
#include "components/plain_xml.h"
#include "platform/xml/attribute_limit.h"
#include "support/support.h"

namespace {

using components::AutomationError;
using components::GatewayObject;

// A service on a loopback port that reads each request and then writes one scripted HTTP reply,
// `chunk` bytes every `pause` (the first `firstChunk` bytes at once), for as long as the
// connection stays open.
class PacedService {
  public:
    PacedService(QByteArray reply, int chunk, std::chrono::milliseconds pause,
                 qsizetype firstChunk = 0)
        : reply_(std::move(reply)), chunk_(chunk), first_(firstChunk), pause_(pause) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~PacedService() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/svc").arg(port_); }

  private:
    bool readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 20) > 0;
    }
    void serve() {
        while (!stop_) {
            if (!readable(fd_)) continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            // The request: its headers and whatever of its body came with them.
            std::string request;
            char buffer[4096];
            while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
                if (!readable(client)) continue;
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, n);
            }
            for (qsizetype at = 0, n = 0; !stop_ && at < reply_.size(); at += n) {
                n = std::min<qsizetype>(at == 0 && first_ > 0 ? first_ : chunk_,
                                        reply_.size() - at);
                if (::send(client, reply_.constData() + at, n, MSG_NOSIGNAL) != n) break;
                const auto until = std::chrono::steady_clock::now() + pause_;
                while (!stop_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // The request's body was never read: closing now would reset the connection and
            // could drop reply bytes the client has not read yet. End the reply, let the client
            // finish, then close.
            ::shutdown(client, SHUT_WR);
            const auto drainUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!stop_ && std::chrono::steady_clock::now() < drainUntil) {
                if (!readable(client)) continue;
                if (::read(client, buffer, sizeof buffer) <= 0) break;
            }
            ::close(client);
        }
    }

    QByteArray reply_;
    qsizetype chunk_, first_;
    std::chrono::milliseconds pause_;
    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

QByteArray httpReply(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// One element with `count` attributes (empty values, distinct names).
QByteArray manyAttributes(const char* element, int count) {
    QByteArray out = "<" + QByteArray(element);
    for (int i = 0; i < count; ++i) out += " a" + QByteArray::number(i) + "=\"\"";
    return out + "/>";
}

QString errorOf(GatewayObject& gateway, const char* member, const QVariantList& args) {
    try {
        gateway.call(QString::fromLatin1(member), args);
    } catch (const AutomationError& e) {
        return e.description();
    }
    ADD_FAILURE() << "no AutomationError";
    return {};
}

void pointGatewayAt(const testsupport::Sandbox& sandbox, const QString& address) {
    testsupport::writeFile(sandbox.componentFolder() + "/Quelta.Tavisk.Gateway.dll.config",
                           QStringLiteral("<?xml version=\"1.0\"?><configuration><client>"
                                          "<endpoint name=\"ClaimsService\" address=\"%1\"/>"
                                          "</client></configuration>")
                               .arg(address)
                               .toUtf8());
}

TEST(GatewayBounds, AReplyTrickledByteByByteEndsAtTheSumOfTheLimits) {
    components::registerGateway();
    const QByteArray reply =
        httpReply(R"(<reply status="ok"><text>)" + QByteArray(2000, 'x') + "</text></reply>");
    const qsizetype headerBytes = reply.indexOf("\r\n\r\n") + 4;
    // Each byte comes well inside the read limit; the whole reply would take a minute.
    const struct {
        const char* what;
        qsizetype firstChunk;
    } cases[] = {{"status line and headers trickled", 1}, {"body trickled", headerBytes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PacedService service(reply, 1, std::chrono::milliseconds(30), c.firstChunk);
        testsupport::Sandbox sandbox;
        pointGatewayAt(sandbox, service.address());
        GatewayObject gateway;
        GatewayObject::Limits limits;
        limits.connectMs = 300;
        limits.writeMs = 300;
        limits.readMs = 400;
        gateway.setLimits(limits);
        QElapsedTimer clock;
        clock.start();
        const QString error = errorOf(gateway, "GetServerVersion", {});
        EXPECT_TRUE(error.contains("Cannot reach the claims service")) << error.toStdString();
        EXPECT_TRUE(error.contains("no complete reply within 1000 ms")) << error.toStdString();
        // Without a total deadline the call lasts as long as the reply: a minute and more.
        EXPECT_LT(clock.elapsed(), 10000);
    }
}

TEST(GatewayBounds, AReplyWithTensOfThousandsOfAttributesIsRefusedWithAClearError) {
    components::registerGateway();
    const QByteArray body = R"(<reply status="ok"><HospitalResponse>)" +
                            manyAttributes("Hospital", 40000) + "</HospitalResponse></reply>";
    PacedService service(httpReply(body), 1 << 20, std::chrono::milliseconds(0));
    testsupport::Sandbox sandbox;
    pointGatewayAt(sandbox, service.address());
    GatewayObject gateway;
    const QString error =
        errorOf(gateway, "SearchHospital", {"BGH_WS_USER", "Bgh-ws-2026", "300571", "X"});
    EXPECT_TRUE(error.contains("reply that is refused")) << error.toStdString();
    EXPECT_TRUE(error.contains("\"Hospital\" carries more than 256 attributes"))
        << error.toStdString();
}

TEST(PlainXmlBounds, AnElementPastTheAttributeBoundIsLeftToLibxml) {
    using components::plainxml::PlainXml;
    const int bound = platform::xml::kMaxAttributesPerElement;
    PlainXml xml;
    EXPECT_TRUE(xml.read("<r>" + manyAttributes("e", bound) + "</r>"));
    EXPECT_EQ(xml.nodes().at(1).attrCount, bound);
    EXPECT_FALSE(xml.read("<r>" + manyAttributes("e", bound + 1) + "</r>"));
    EXPECT_FALSE(xml.read(manyAttributes("e", 40000)));
    EXPECT_TRUE(xml.nodes().empty());
}

}  // namespace
