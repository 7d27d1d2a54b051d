#pragma once
// "PING PHIC Server": what the ping of the insurer's web-service host wrote, to read through.

#include <QPlainTextEdit>
#include <QPushButton>

#include "eclaims/widgets/modal_window.h"

namespace eclaims {

class frmPingServer : public ModalWindow, public SharedWindow<frmPingServer> {
    Q_OBJECT
  public:
    explicit frmPingServer(QWidget* parent = nullptr);

    void setOutput(const QString& text) { txtOutput->setPlainText(text); }

    // Shows the text modally and releases the window after it has closed.
    static void Open(const QString& text);

    QPlainTextEdit* txtOutput = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace eclaims
