#include "eclaims/eligibility/gui/install.h"

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/eligibility/gui/frmPatientDataEntry.h"
#include "eclaims/eligibility/gui/frmPatientList.h"
#include "eclaims/eligibility/gui/frmProblemSelection.h"

namespace eclaims {

void InstallEligibilityWindows() {
    EligibilityCheckWindow.Install([](const EligibilityCheckInput& in) {
        frmEligibilityCheck::Open(in);
        return NoWindowData{};
    });
    // The main window's eligibility action passes these names.
    RegisterWindow("frmEligibilityCheck", [](const QVariantMap& in) {
        EligibilityCheckWindow.Open({in.value("IdNumber").toString(), in.value("PPCode").toString(),
                                     in.value("PPDescription").toString()});
        return QVariantMap{};
    });
    PatientRegistrationWindow.Install(
        [](const NoWindowData&) { return frmPatientDataEntry::Open(); });
    // The entry class and the main window open registration by this name.
    RegisterWindow("frmPatientDataEntry", [](const QVariantMap&) {
        return QVariantMap{{"idNum", PatientRegistrationWindow.Open().idNum}};
    });
    PatientSearchWindow.Install([](const NoWindowData&) { return frmPatientList::Open(); });
    ProblemSelectionWindow.Install(&frmProblemSelection::Open);
    RegisterWindow("frmProblemSelection", [](const QVariantMap& in) {
        ProblemSelectionInput input{
            {}, in.value("lblInfo_0").toString(), in.value("lblInfo_1").toString()};
        for (const QVariant& v : in.value("SetPatientProblems").toList()) {
            const QVariantMap p = v.toMap();
            input.Problems << PatientProblem{
                p.value("IdNum").toString(), p.value("PPCode").toString(),
                p.value("ProblemDescription").toString(), p.value("StartDate").toString(),
                p.value("EndDate").toString()};
        }
        const ProblemSelectionResult chosen = ProblemSelectionWindow.Open(input);
        return QVariantMap{{"PPCode", chosen.PPCode}, {"PPDescription", chosen.PPDescription}};
    });
}

void UninstallEligibilityWindows() {
    EligibilityCheckWindow.Uninstall();
    UnregisterWindow("frmEligibilityCheck");
    PatientRegistrationWindow.Uninstall();
    UnregisterWindow("frmPatientDataEntry");
    PatientSearchWindow.Uninstall();
    ProblemSelectionWindow.Uninstall();
    UnregisterWindow("frmProblemSelection");
}

}  // namespace eclaims
