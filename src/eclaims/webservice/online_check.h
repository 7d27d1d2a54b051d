#pragma once
// Whether the insurer's claims web service can be reached, asked right before a web-service
// action under OnlineCheckSwitch: an HTTP probe of the gateway's endpoint, then the server's
// date and time through the gateway.

#include <QString>
#include <functional>

namespace eclaims::modUtils {

// The status code of a GET of the URL as decimal text ("200" when the server answered OK); ""
// when the request fails in any way (bad address, no connection, no answer in time). Redirects
// are followed. Never raises.
QString GetHttpStatus(const QString& url);

// How long the probe waits for a connection and then for the answer.
struct HttpProbeTimeouts {
    int connectMs = 10000;
    int readMs = 30000;
};
HttpProbeTimeouts GetHttpProbeTimeouts();
void SetHttpProbeTimeouts(const HttpProbeTimeouts& timeouts);

// "PECWS is offline at the moment, please try again later" (information, OK).
void ShowPecwsOffline();

// The caller's wait frame: shown around each of the two slow steps. Either may be empty.
struct WaitFrameHooks {
    std::function<void()> showWait;
    std::function<void()> hideWait;
};

// The online check. True when the action may go on: OnlineCheckSwitch is off, or the endpoint
// answered "200" and the gateway gave the server's time. Otherwise shows the offline message
// and answers False; the caller abandons its action. The server time is asked only after the
// probe succeeded.
bool PassesOnlineCheck(const WaitFrameHooks& wait = {});

}  // namespace eclaims::modUtils
