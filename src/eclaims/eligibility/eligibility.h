#pragma once
// Member eligibility as other rooms open it: the typed opener of the eligibility window, filled
// by eligibility/gui/install.cpp; until then the opener says the window is not installed.

#include <QString>

#include "eclaims/common/window_registry.h"

namespace eclaims {

// What "Check Member Eligibility" is given before it is shown.
struct EligibilityCheckInput {
    // The admission; "" only while EligibilityWithoutAdmissionSwitch is on (no admission: the
    // window loads nothing).
    QString IdNumber;
    // The patient problem the check is for; both "" unless PatientProblemSwitch is on.
    QString PPCode;
    QString PPDescription;
};

// "Check Member Eligibility", modal: the window is loaded anew for the admission and released
// after it has closed. The hospital's readers report their own failures and leave their boxes
// empty; a load that fails outright (the host gave no member types) reaches the caller and the
// window is not shown.
extern WindowSlot<EligibilityCheckInput, NoWindowData> EligibilityCheckWindow;

}  // namespace eclaims
