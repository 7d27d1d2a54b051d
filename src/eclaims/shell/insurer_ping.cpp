/*
 * Finds the insurer's host, checks its name and runs ping on it without blocking the caller.
 * PingRun ties a process to a single-shot timer: output is passed on as it is read, and a failed
 * start, a normal finish and a kill at the time limit all meet in end(), which reports once.
 */
#include "eclaims/shell/insurer_ping.h"

#include <arpa/inet.h>

#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/globals.h"

namespace eclaims::modUtils {

// A configured value of blanks counts as not set, so the endpoint's host is used instead.
QString InsurerServiceHost() {
    const QString configured = deployment::InsurerServiceHost().trimmed();
    if (!configured.isEmpty()) return configured;
    return QUrl(gGatewayEndpoint).host();
}

// A label has 1 to 63 characters: one at each end and up to 61 between them. One final dot is
// accepted, and a dotted IPv4 address passes as labels made of digits.
bool IsValidHostName(const QString& host) {
    if (host.isEmpty() || host.size() > 253) return false;
    // Whole-text patterns: "$" alone would let a final line break through.
    static const QRegularExpression name(QRegularExpression::anchoredPattern(QStringLiteral(
        R"([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\.?)")));
    if (name.match(host).hasMatch()) return true;
    // An IPv6 literal: only hexadecimal digits, colons and the dots of an embedded IPv4 part.
    static const QRegularExpression v6chars(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([0-9A-Fa-f:.]+)")));
    // The character check comes first, so an address with a zone such as "fe80::1%eth0" is
    // refused, and the conversion to Latin-1 below can lose nothing.
    if (!host.contains(':') || !v6chars.match(host).hasMatch()) return false;
    in6_addr address{};
    return inet_pton(AF_INET6, host.toLatin1().constData(), &address) == 1;
}

QStringList PingArguments(const QString& host) {
    return {QStringLiteral("-c"), QString::number(kPingCount), host};
}

PingRun::PingRun(const QString& host, int timeLimitMs, QObject* parent)
    : QObject(parent), host_(host), timeLimitMs_(timeLimitMs) {
    if (!IsValidHostName(host))
        throw std::invalid_argument("not a host name: " + host.toStdString());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    limit_.setSingleShot(true);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &PingRun::readOutput);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash or a kill is followed by finished(), which tells the end.
        if (error == QProcess::FailedToStart)
            end(QString("The ping program could not be started to reach %1.").arg(host_));
    });
    connect(&process_, &QProcess::finished, this, [this] {
        // Reads what is still buffered first, so that the last output comes before the closing
        // report.
        readOutput();
        end(stoppedAtLimit_
                ? QString("The ping of %1 was stopped: it did not end in time.").arg(host_)
                : QString("The ping of %1 has ended.").arg(host_));
    });
    connect(&limit_, &QTimer::timeout, this, [this] {
        if (!isRunning()) return;
        // Set before the kill, because the finished handler chooses its wording by this flag.
        stoppedAtLimit_ = true;
        process_.kill();
    });
}

PingRun::~PingRun() {
    // Disconnected before the kill, so that the finish it causes cannot call back into an object
    // being destroyed. The wait below is limited to two seconds.
    process_.disconnect(this);
    limit_.stop();
    if (isRunning()) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

void PingRun::start() {
    // An object serves for one run: a call during the run or after its end does nothing.
    if (isRunning() || ended_) return;
    // The timer starts before the process, so if the start fails at once, end() finds it running
    // and stops it.
    limit_.start(timeLimitMs_);
    process_.start(QStringLiteral("ping"), PingArguments(host_), QIODevice::ReadOnly);
}

void PingRun::readOutput() {
    const QByteArray bytes = process_.readAllStandardOutput();
    if (bytes.isEmpty()) return;
    // The decoder keeps a character split between two reads for the next one.
    const QString text = decoder_.decode(bytes);
    if (!text.isEmpty()) emit output(text);
}

void PingRun::end(const QString& report) {
    if (ended_) return;
    // Set before the signal, so a slot that asks hasEnded() gets true and a second call emits
    // nothing.
    ended_ = true;
    limit_.stop();
    emit ended(report);
}

}  // namespace eclaims::modUtils
