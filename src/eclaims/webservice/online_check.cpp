/*
 * Decides whether a web-service action may start by going through up to three gates: the program
 * setting, an HTTP probe of the gateway and a request for the server's time. The first gate can
 * let the action through at once, and each later one stops it with the offline message. The probe
 * takes its time limits from two process-wide values that can be changed between calls.
 */
#include "eclaims/webservice/online_check.h"

#include <httplib.h>

#include <QUrl>
#include <atomic>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims::modUtils {

namespace {

std::atomic<int> gConnectMs{HttpProbeTimeouts{}.connectMs};
std::atomic<int> gReadMs{HttpProbeTimeouts{}.readMs};

// The client takes whole seconds and the rest in microseconds: 2500 ms becomes 2 and 500 * 1000 =
// 500000. Writing shares the read limit.
void setTimeout(httplib::Client& c, int connectMs, int readMs) {
    c.set_connection_timeout(connectMs / 1000, (connectMs % 1000) * 1000);
    c.set_read_timeout(readMs / 1000, (readMs % 1000) * 1000);
    c.set_write_timeout(readMs / 1000, (readMs % 1000) * 1000);
}

// Shows the wait frame for a scope, hiding it again however the scope is left.
class WaitScope {
  public:
    explicit WaitScope(const WaitFrameHooks& hooks) : hooks_(hooks) {
        if (hooks_.showWait) hooks_.showWait();
    }
    ~WaitScope() {
        if (hooks_.hideWait) hooks_.hideWait();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

  private:
    // Only a reference is kept, so the hooks must outlive the scope.
    const WaitFrameHooks& hooks_;
};

}  // namespace

HttpProbeTimeouts GetHttpProbeTimeouts() {
    return {gConnectMs.load(), gReadMs.load()};
}

void SetHttpProbeTimeouts(const HttpProbeTimeouts& t) {
    gConnectMs = t.connectMs;
    gReadMs = t.readMs;
}

QString GetHttpStatus(const QString& url) {
    try {
        const QUrl u(url.trimmed(), QUrl::StrictMode);
        if (!u.isValid() || u.host().isEmpty() || (u.scheme() != "http" && u.scheme() != "https"))
            return QString("");
        // The client is built from scheme, host and port alone; path and query go separately into
        // the request.
        const std::string origin = u.toString(QUrl::RemovePath | QUrl::RemoveQuery |
                                              QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                       .toStdString();
        std::string path = u.path(QUrl::FullyEncoded).toStdString();
        if (path.empty()) path = "/";
        if (u.hasQuery()) path += "?" + u.query(QUrl::FullyEncoded).toStdString();

        httplib::Client client(origin);
        if (!client.is_valid()) return QString("");
        const HttpProbeTimeouts t = GetHttpProbeTimeouts();
        setTimeout(client, t.connectMs, t.readMs);
        client.set_follow_location(true);
        // Only the status matters: the body is read and dropped, never kept.
        const httplib::Result res = client.Get(path, [](const char*, size_t) { return true; });
        // No response at all gives an empty text, while an error status such as 404 is still
        // returned as "404".
        if (!res) return QString("");
        return QString::number(res->status);
    } catch (...) {
        return QString("");
    }
}

void ShowPecwsOffline() {
    platform::ui::information(
        QStringLiteral("PECWS is offline at the moment, please try again later"));
}

bool PassesOnlineCheck(const WaitFrameHooks& wait) {
    // The setting's existence is what counts here; its value is not read.
    if (!ProgramSettings().IsProgramSettingExists(OnlineCheckSwitch)) return true;

    QString status;
    {
        // The inner block ends the scope before the status is tested, so the wait frame is hidden
        // again before any message appears.
        WaitScope scope(wait);
        status = GetHttpStatus(gGatewayEndpoint);
    }
    if (status != QLatin1String("200")) {
        ShowPecwsOffline();
        return false;
    }

    QString serverTime;
    {
        WaitScope scope(wait);
        serverTime = ServiceFacade().GetServerDateTime();
    }
    if (serverTime.isEmpty()) {
        ShowPecwsOffline();
        return false;
    }
    return true;
}

}  // namespace eclaims::modUtils
