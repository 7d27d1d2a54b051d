#include "eclaims/shell/gui/frmPingServer.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace eclaims {

frmPingServer::frmPingServer(QWidget* parent)
    : ModalWindow("frmPingServer", "PING PHIC Server", 9600, 5400, parent) {
    auto* layout = new QVBoxLayout(this);
    txtOutput = new QPlainTextEdit(this);
    txtOutput->setObjectName("txtOutput");
    txtOutput->setReadOnly(true);
    txtOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(txtOutput, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdClose = Button("&Close", "cmdClose", this);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
}

void frmPingServer::Open(const QString& text) {
    ReleaseOnExit<frmPingServer> release;
    frmPingServer& w = instance();
    w.setOutput(text);
    w.ShowModal();
}

}  // namespace eclaims
