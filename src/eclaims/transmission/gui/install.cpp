#include "eclaims/transmission/gui/install.h"

#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/transmission/gui/frmVoucherDetails.h"
#include "eclaims/transmission/transmission.h"

namespace eclaims {

void InstallTransmissionWindows() {
    ClaimSubmissionWindow.Install([](const NoWindowData&) {
        frmElectronicClaimSubmission::Open();
        return NoWindowData{};
    });
    ClaimsInquiryWindow.Install([](const NoWindowData&) {
        frmClaimsInquiry::Open();
        return NoWindowData{};
    });
    DashboardWindow.Install([](const NoWindowData&) {
        frmDashBoard::Open();
        return NoWindowData{};
    });
    // The entry class and the main window open the voucher look-up by this name.
    RegisterWindow("frmVoucherDetails", [](const QVariantMap&) {
        frmVoucherDetails::Open();
        return QVariantMap{};
    });
}

void UninstallTransmissionWindows() {
    ClaimSubmissionWindow.Uninstall();
    ClaimsInquiryWindow.Uninstall();
    DashboardWindow.Uninstall();
    UnregisterWindow("frmVoucherDetails");
}

}  // namespace eclaims
