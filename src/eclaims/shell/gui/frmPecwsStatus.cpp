#include "eclaims/shell/gui/frmPecwsStatus.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

frmPecwsStatus::frmPecwsStatus(QWidget* parent) : QWidget(parent) {
    setObjectName("frmPecwsStatus");
    setWindowTitle("PECWS Status");
    resize(Twips(6000), Twips(3600));

    auto* layout = new QVBoxLayout(this);
    lblStatus = new QLabel("STATUS", this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    QFont big = lblStatus->font();
    big.setBold(true);
    big.setPointSize(20);
    lblStatus->setFont(big);
    layout->addWidget(lblStatus, 1);

    // Parked outside the client area until it is needed.
    fraWait = new WaitFrame(this);
}

void frmPecwsStatus::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) Form_Load();
}

void frmPecwsStatus::Form_Load() {
    loaded_ = true;
    WaitScope wait(*fraWait);
    QString serverTime;
    try {
        serverTime = ServiceFacade().GetServerDateTime();
    } catch (const std::exception& e) {
        platform::ui::critical(QString::fromUtf8(e.what()));
    }
    lblStatus->setText(serverTime.isEmpty() ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE"));
}

}  // namespace eclaims
