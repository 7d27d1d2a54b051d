/*
 * Shows a failed service call in a modal dialog that is built anew for each error.
 * InstallServiceErrorDialog registers a callback, which creates the dialog, sets its two
 * properties, calls Form_Load to copy them into the widgets and then runs it. The order matters,
 * because a property set after Form_Load would not appear. If that sequence throws a standard
 * exception, a plain message box takes over.
 */
#include "eclaims/shell/gui/frmErrMessage.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <exception>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/service_error.h"
#include "eclaims/widgets/modal_window.h"
#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui.h"
#include "ui_frmErrMessage.h"

namespace eclaims {

frmErrMessage::frmErrMessage(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmErrMessage>()) {
    ui->setupUi(this);
    fraMessage = ui->fraMessage;
    lblHeader = ui->lblHeader;
    txtMessage = ui->txtMessage;
    fraNotes = ui->fraNotes;
    lblNote = {ui->lblNote_0, ui->lblNote_1};
    lblLink = ui->lblLink;
    fraButtons = ui->fraButtons;
    cmdOK = ui->cmdOK;

    lblLink->setText(deployment::InsurerStatusPage());
    // A QLabel has no clicked signal, so its mouse events are watched through eventFilter instead.
    lblLink->installEventFilter(this);
    connectGuarded(cmdOK, this, &frmErrMessage::cmdOK_Click);
}

frmErrMessage::~frmErrMessage() = default;

void frmErrMessage::Form_Load() {
    // Any type other than kWebServiceServer gets the cloud storage header, so a new server type
    // would need its own case here.
    lblHeader->setText(serverType_ == modUtils::kWebServiceServer
                           ? QStringLiteral("PHILHEALTH E-CLAIMS WEB SERVICE SERVER")
                           : QStringLiteral("ECLAIMS CLOUD STORAGE API SERVER"));
    txtMessage->setPlainText(message_);
}

void frmErrMessage::lblLink_Click() {
    // A page that cannot be opened is not reported; the dialog stays open either way.
    try {
        platform::os::openWithDesktop(lblLink->text());
    } catch (...) {
    }
}

void frmErrMessage::cmdOK_Click() {
    accept();
}

bool frmErrMessage::eventFilter(QObject* watched, QEvent* event) {
    // The click counts on release of the left button; returning true ends the event there, and
    // everything else goes on to QDialog.
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblLink_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void InstallServiceErrorDialog() {
    modUtils::SetServiceErrorPresenter([](qint16 serverType, const QString& description) {
        // The normal arrow while the dialog is up, whatever the caller's wait state.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        try {
            // The active window becomes the parent, which keeps the dialog in front of it; with no
            // active window the parent is null and the dialog stands alone.
            frmErrMessage dialog(QApplication::activeWindow());
            dialog.setServerType(serverType);
            dialog.setMessage(description);
            dialog.Form_Load();
            platform::ui::runModal(&dialog);
        } catch (const std::exception& e) {
            // The original description comes first, so the service error is still told when the
            // dialog itself fails, followed by the reason for that failure.
            platform::ui::critical(description + QStringLiteral("\r\n") +
                                   QString::fromUtf8(e.what()));
        }
        // Override cursors form a stack, so this pop uncovers the cursor the caller had set.
        QApplication::restoreOverrideCursor();
    });
}

}  // namespace eclaims
