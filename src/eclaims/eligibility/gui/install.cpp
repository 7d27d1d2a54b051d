#include "eclaims/eligibility/gui/install.h"

#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"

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
}

void UninstallEligibilityWindows() {
    EligibilityCheckWindow.Uninstall();
    UnregisterWindow("frmEligibilityCheck");
}

}  // namespace eclaims
