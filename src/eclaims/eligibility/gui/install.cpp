/*
 * Connects the four typed window openers to the forms' static Open functions, so that callers need
 * only the openers. Both functions must cover the same four openers.
 */
#include "eclaims/eligibility/gui/install.h"

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/eligibility/gui/frmPatientDataEntry.h"
#include "eclaims/eligibility/gui/frmPatientList.h"
#include "eclaims/eligibility/gui/frmProblemSelection.h"

namespace eclaims {

void InstallEligibilityWindows() {
    // This form gives nothing back, so the adapter supplies the empty result the opener's type
    // asks for.
    EligibilityCheckWindow.Install([](const EligibilityCheckInput& in) {
        frmEligibilityCheck::Open(in);
        return NoWindowData{};
    });
    PatientRegistrationWindow.Install(
        [](const NoWindowData&) { return frmPatientDataEntry::Open(); });
    PatientSearchWindow.Install([](const NoWindowData&) { return frmPatientList::Open(); });
    // Needs no adapter: Open already takes the input record and returns the result record.
    ProblemSelectionWindow.Install(&frmProblemSelection::Open);
}

void UninstallEligibilityWindows() {
    EligibilityCheckWindow.Uninstall();
    PatientRegistrationWindow.Uninstall();
    PatientSearchWindow.Uninstall();
    ProblemSelectionWindow.Uninstall();
}

}  // namespace eclaims
