/*
 * Runs one ping at a time in a modeless window and appends its output as it arrives. Open replaces
 * the shared instance, loads it, starts the ping and only then shows the window. StartPing
 * connects the signals before starting, so early output is not missed.
 */
#include "eclaims/shell/gui/frmPingServer.h"

#include <QFontDatabase>
#include <QScrollBar>

#include "platform/ui/modal.h"
#include "ui_frmPingServer.h"

namespace eclaims {

frmPingServer::frmPingServer(QWidget* parent)
    : ModalWindow("frmPingServer", "PING PHIC Server", 9600, 5400, parent),
      ui(std::make_unique<Ui::frmPingServer>()) {
    // Closed, the window is gone, and with it the ping it ran.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    txtOutput = ui->txtOutput;
    cmdClose = ui->cmdClose;
    txtOutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connectGuarded(cmdClose, this, &frmPingServer::close);
}

frmPingServer::~frmPingServer() = default;

void frmPingServer::StartPing(const QString& host, int timeLimitMs) {
    auto ping = std::make_unique<modUtils::PingRun>(host, timeLimitMs);
    // The new run is built first, so a constructor that throws leaves the old ping and its text in
    // place.
    ping_ = std::move(ping);  // a ping still running is stopped here
    txtOutput->clear();
    connect(ping_.get(), &modUtils::PingRun::output, this, &frmPingServer::append);
    connect(ping_.get(), &modUtils::PingRun::ended, this, [this](const QString& report) {
        // The report gets a line of its own: "abc" followed by "done" becomes "abc\ndone\n", while
        // an empty box gets just "done\n".
        const QString text = txtOutput->toPlainText();
        append((text.isEmpty() || text.endsWith('\n') ? QString() : QStringLiteral("\n")) + report +
               '\n');
    });
    ping_->start();
}

void frmPingServer::append(const QString& text) {
    // Written at the end whatever the user selected; the view follows unless scrolled back.
    QScrollBar* bar = txtOutput->verticalScrollBar();
    // Measured before the insertion, which can raise the maximum: a view at 40 of 40 would look
    // scrolled back once the maximum is 42.
    const bool atBottom = bar->value() == bar->maximum();
    QTextCursor end(txtOutput->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (atBottom) bar->setValue(bar->maximum());
}

void frmPingServer::Open(const QString& host, int timeLimitMs) {
    if (exists()) release();
    frmPingServer& w = instance();
    try {
        w.Load();
        w.StartPing(host, timeLimitMs);
    } catch (...) {
        // The window is not shown yet, so no closing would delete it; it is released here before
        // the error goes on.
        release();
        throw;
    }
    platform::ui::showModeless(&w);
}

}  // namespace eclaims
