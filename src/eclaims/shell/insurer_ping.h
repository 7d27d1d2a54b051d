#pragma once
// Pinging the insurer's web-service host from the main window: the host name comes from the
// deployment settings (else the gateway's endpoint), is checked to be a host name or an
// address, and goes to `ping` as one argument of a run bounded in time; no shell is involved,
// and nobody waits for the run: its output is handed on as it arrives.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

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
// A ping still running after this long is stopped.
inline constexpr int kPingTimeLimitMs = 30000;
// The arguments of `ping` for a valid host.
QStringList PingArguments(const QString& host);

// One run of `ping` for a host, started without waiting for it. What the program writes
// (standard output and error together) comes out of output() as it arrives; ended() comes
// once, with the line that tells how the run ended: it finished, it was stopped at the time
// limit, or the program could not be started.
class PingRun : public QObject {
    Q_OBJECT
  public:
    // Throws std::invalid_argument for a host that IsValidHostName refuses.
    explicit PingRun(const QString& host, int timeLimitMs = kPingTimeLimitMs,
                     QObject* parent = nullptr);
    // A run still going is stopped; nothing is emitted from here on.
    ~PingRun() override;

    void start();
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    bool hasEnded() const { return ended_; }
    const QString& host() const { return host_; }

  signals:
    void output(const QString& text);
    void ended(const QString& report);

  private:
    void readOutput();
    void end(const QString& report);

    QString host_;
    int timeLimitMs_;
    QProcess process_;
    QTimer limit_;
    QStringDecoder decoder_{QStringDecoder::System};
    bool stoppedAtLimit_ = false;
    bool ended_ = false;
};

}  // namespace eclaims::modUtils
