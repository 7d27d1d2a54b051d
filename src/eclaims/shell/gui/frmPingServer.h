#pragma once
// "PING PHIC Server": the ping of the insurer's web-service host, its output written into the
// window as it arrives and its end told on the last line. The window is modeless, so the main
// window goes on working while the ping runs; closing the window stops a ping still running.

#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "eclaims/shell/insurer_ping.h"
#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmPingServer;
}

namespace eclaims {

class frmPingServer : public ModalWindow, public SharedWindow<frmPingServer> {
    Q_OBJECT
  public:
    explicit frmPingServer(QWidget* parent = nullptr);
    ~frmPingServer() override;

    // Starts the ping of a host (one that IsValidHostName accepts, else std::invalid_argument)
    // and returns at once; a ping this window was still running is stopped first.
    void StartPing(const QString& host, int timeLimitMs = modUtils::kPingTimeLimitMs);
    bool isPinging() const { return ping_ && !ping_->hasEnded(); }

    // Shows the window modeless with the ping of `host` started; a ping window still open is
    // closed first. The window is released when it is closed.
    static void Open(const QString& host, int timeLimitMs = modUtils::kPingTimeLimitMs);

    QPlainTextEdit* txtOutput = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void append(const QString& text);

    std::unique_ptr<Ui::frmPingServer> ui;
    std::unique_ptr<modUtils::PingRun> ping_;
};

}  // namespace eclaims
