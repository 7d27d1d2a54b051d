#include "eclaims/shell/insurer_ping.h"

#include <arpa/inet.h>

#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/globals.h"
#include "platform/os/os.h"

namespace eclaims::modUtils {

QString InsurerServiceHost() {
    const QString configured = deployment::InsurerServiceHost().trimmed();
    if (!configured.isEmpty()) return configured;
    return QUrl(gGatewayEndpoint).host();
}

bool IsValidHostName(const QString& host) {
    if (host.isEmpty() || host.size() > 253) return false;
    // Whole-text patterns: "$" alone would let a final line break through.
    static const QRegularExpression name(QRegularExpression::anchoredPattern(QStringLiteral(
        R"([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\.?)")));
    if (name.match(host).hasMatch()) return true;
    // An IPv6 literal: only hexadecimal digits, colons and the dots of an embedded IPv4 part.
    static const QRegularExpression v6chars(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([0-9A-Fa-f:.]+)")));
    if (!host.contains(':') || !v6chars.match(host).hasMatch()) return false;
    in6_addr address{};
    return inet_pton(AF_INET6, host.toLatin1().constData(), &address) == 1;
}

QStringList PingArguments(const QString& host) {
    return {QStringLiteral("-c"), QString::number(kPingCount), host};
}

PingOutcome PingHost(const QString& host, int timeoutMs) {
    if (!IsValidHostName(host))
        throw std::invalid_argument("not a host name: " + host.toStdString());
    const platform::os::RunResult r =
        platform::os::run(QStringLiteral("ping"), PingArguments(host), timeoutMs);
    return {r.started, r.finished, r.exitCode, QString::fromLocal8Bit(r.output)};
}

QString PingReport(const QString& host, const PingOutcome& outcome) {
    if (!outcome.started)
        return QString("The ping program could not be started to reach %1.").arg(host);
    QString text = outcome.output;
    if (!outcome.finished) {
        if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
        text += QString("The ping of %1 was stopped: it did not end in time.").arg(host);
    }
    return text;
}

}  // namespace eclaims::modUtils
