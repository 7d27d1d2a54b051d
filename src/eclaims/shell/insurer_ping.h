#pragma once
// Pinging the insurer's web-service host from the main window: the host name comes from the
// deployment settings (else the gateway's endpoint), is checked to be a host name or an
// address, and goes to `ping` as one argument of a bounded run; no shell is involved.

#include <QString>
#include <QStringList>

namespace eclaims::modUtils {

// The host pinged: InsurerServiceHost of the deployment settings, else the host of the
// gateway's endpoint address (gGatewayEndpoint); "" when neither gives one.
QString InsurerServiceHost();

// A DNS host name (letters, digits and hyphens in dot-separated labels, no label starting or
// ending with a hyphen), an IPv4 address or an IPv6 address; nothing else (no blanks, no
// leading "-", no shell characters).
bool IsValidHostName(const QString& host);

// The number of echo requests of one ping, so that it ends on its own.
inline constexpr int kPingCount = 4;
// The arguments of `ping` for a valid host.
QStringList PingArguments(const QString& host);

struct PingOutcome {
    bool started = false;   // false: the ping program could not be started
    bool finished = false;  // false: stopped after the time limit
    int exitCode = -1;
    QString output;  // what ping wrote, standard output and error together
};
// Runs the ping of a host that IsValidHostName accepts and waits for it (at most timeoutMs).
// Throws std::invalid_argument for any other host, before anything is started.
PingOutcome PingHost(const QString& host, int timeoutMs = 30000);

// The text a window shows for a ping's outcome.
QString PingReport(const QString& host, const PingOutcome& outcome);

}  // namespace eclaims::modUtils
