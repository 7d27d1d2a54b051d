// The dashboard's life around its figures: loading, the one first filling by the timer, the
// three buttons and the start of the claim-status synchronising program for a date range.

#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/common/main_window.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/records/settings.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

void frmDashBoard::Form_Load() {
    InitDisplayOptions();
    const QDate today = platform::os::today();
    dtpAdmDate->setDate(today);
    dtpDcrDate->setDate(today);
    for (QLabel* band : {lblPatInfo[0], lblClientName}) {
        QPalette p = band->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(kBandRgb));
        band->setPalette(p);
        band->setAutoFillBackground(true);
    }
    // The first figures come once the window is up and the event loop runs.
    OnLoadTimer->setInterval(100);
    OnLoadTimer->start();
}

void frmDashBoard::InitDisplayOptions() {
    lblClientName->setText(gEClaimsSettings.HospitalName);
    dtpDate->setDate(platform::os::today());
    Period = "M";
    dtpDate->setDisplayFormat("MM/yyyy");
    DateBasis = "TRD";
    ProcedureFilters = {"0", "0"};
    SetDisplayedBy();
}

void frmDashBoard::OnLoadTimer_Timer() {
    {
        WaitScope wait(*fraWait);
        LoadClaimCounts();
        DrawClaimChart();
    }
    OnLoadTimer->setInterval(0);
    OnLoadTimer->stop();
}

void frmDashBoard::cmdAction_Click(int Index) {
    switch (Index) {
        case kServices:
            close();
            requireHost(gShell).RegWrite(kFormStateKey, kFormStateServices);
            MainWindow.Open();
            release();
            break;
        case kRefresh: {
            WaitScope wait(*fraWait);
            LoadClaimCounts();
            DrawClaimChart();
            SetDisplayedBy();
            break;
        }
        case kSynchronize:
            StartClaimStatusSync();
            break;
        default:
            break;
    }
}

void frmDashBoard::StartClaimStatusSync() {
    // Started and left to run: no message, no refresh, no check of the range.
    try {
        StartPeriodClaimStatusSync(gEClaimsSettings.HospitalCode,
                                   requireHost(gQueltaUser).EmployeeCode(), dtpAdmDate->date(),
                                   dtpDcrDate->date(), gEClaimsSettings.XmlEncryptDecryptPw);
    } catch (const std::exception& e) {
        platform::ui::critical(QString::fromUtf8(e.what()));
    }
}

}  // namespace eclaims
