/*
 * Connects four window slots to the windows' own Open functions, so a caller can open a window
 * through transmission.h without including its class. The slots carry no data in either direction.
 * SubmissionVerificationPrompt is not touched here, since the shell installs it.
 */
#include "eclaims/transmission/gui/install.h"

#include "eclaims/transmission/gui/frmClaimsInquiry.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/transmission/gui/frmVoucherDetails.h"
#include "eclaims/transmission/transmission.h"

namespace eclaims {

// The lambdas capture nothing, so an installed opener keeps no window alive between calls.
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
    VoucherDetailsWindow.Install([](const NoWindowData&) {
        frmVoucherDetails::Open();
        return NoWindowData{};
    });
}

// Must name the same slots as InstallTransmissionWindows; a window added there needs its line
// here.
void UninstallTransmissionWindows() {
    ClaimSubmissionWindow.Uninstall();
    ClaimsInquiryWindow.Uninstall();
    DashboardWindow.Uninstall();
    VoucherDetailsWindow.Uninstall();
}

}  // namespace eclaims
