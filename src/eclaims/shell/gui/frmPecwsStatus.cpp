/*
 * Asks the service for its time when the window is first shown and turns the answer into a status
 * word. showEvent starts the query through Form_Load, which runs it under the wait frame.
 */
#include "eclaims/shell/gui/frmPecwsStatus.h"

#include <QShowEvent>
#include <exception>

#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"
#include "ui_frmPecwsStatus.h"

namespace eclaims {

frmPecwsStatus::frmPecwsStatus(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmPecwsStatus>()) {
    ui->setupUi(this);
    lblStatus = ui->lblStatus;
    // Parked outside the client area until it is needed.
    fraWait = new WaitFrame(this);
}

frmPecwsStatus::~frmPecwsStatus() = default;

void frmPecwsStatus::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) Form_Load();
}

void frmPecwsStatus::Form_Load() {
    // Set before the query, so a further show event, even one arriving meanwhile, does not start a
    // second one.
    loaded_ = true;
    WaitScope wait(*fraWait);
    QString serverTime;
    try {
        serverTime = ServiceFacade().GetServerDateTime();
    } catch (const std::exception& e) {
        platform::ui::critical(QString::fromUtf8(e.what()));
    }
    // An exception leaves serverTime empty, so a failed call and an empty answer both read
    // OFFLINE.
    lblStatus->setText(serverTime.isEmpty() ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE"));
}

}  // namespace eclaims
