#include "eclaims/shell/gui/frmErrMessage.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <exception>

#include "eclaims/common/deployment_settings.h"
#include "eclaims/common/service_error.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui.h"

namespace eclaims {

frmErrMessage::frmErrMessage(QWidget* parent) : QDialog(parent) {
    setObjectName("frmErrMessage");
    setWindowTitle(" ");
    resize(Twips(7680), Twips(5400));

    auto* layout = new QVBoxLayout(this);

    fraMessage = new QGroupBox("PECWS EXCEPTION MESSAGE", this);
    fraMessage->setObjectName("fraMessage");
    auto* messageLayout = new QVBoxLayout(fraMessage);
    lblHeader = new QLabel(fraMessage);
    lblHeader->setObjectName("lblHeader");
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    txtMessage = new QPlainTextEdit(fraMessage);
    txtMessage->setObjectName("txtMessage");
    txtMessage->setReadOnly(true);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messageLayout->addWidget(lblHeader);
    messageLayout->addWidget(txtMessage, 1);
    layout->addWidget(fraMessage, 1);

    fraNotes = new QGroupBox("Quelta Support Notes", this);
    fraNotes->setObjectName("fraNotes");
    auto* notesLayout = new QVBoxLayout(fraNotes);
    const char* notes[2] = {
        "* Please try again, there might be some PhilHealth Server with OFFLINE status",
        "* Check PhilHealth Server Status by clicking this link."};
    for (int i = 0; i < 2; ++i) {
        lblNote[i] = new QLabel(notes[i], fraNotes);
        lblNote[i]->setObjectName(QString("lblNote_%1").arg(i));
        notesLayout->addWidget(lblNote[i]);
    }
    lblLink = new QLabel(deployment::InsurerStatusPage(), fraNotes);
    lblLink->setObjectName("lblLink");
    lblLink->setTextFormat(Qt::PlainText);
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    QPalette linkPalette = lblLink->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblLink->setPalette(linkPalette);
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);
    notesLayout->addWidget(lblLink);
    layout->addWidget(fraNotes);

    fraButtons = new QGroupBox(this);
    fraButtons->setObjectName("fraButtons");
    auto* buttonsLayout = new QHBoxLayout(fraButtons);
    cmdOK = new QPushButton("&OK", fraButtons);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    buttonsLayout->addStretch();
    buttonsLayout->addWidget(cmdOK);
    buttonsLayout->addStretch();
    layout->addWidget(fraButtons);

    connectGuarded(cmdOK, this, &frmErrMessage::cmdOK_Click);
}

void frmErrMessage::Form_Load() {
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
            frmErrMessage dialog(QApplication::activeWindow());
            dialog.setServerType(serverType);
            dialog.setMessage(description);
            dialog.Form_Load();
            platform::ui::runModal(&dialog);
        } catch (const std::exception& e) {
            platform::ui::critical(description + QStringLiteral("\r\n") +
                                   QString::fromUtf8(e.what()));
        }
        QApplication::restoreOverrideCursor();
    });
}

}  // namespace eclaims
