#include "eclaims/eligibility/eligibility.h"

namespace eclaims {

WindowSlot<EligibilityCheckInput, NoWindowData> EligibilityCheckWindow{"frmEligibilityCheck"};

}  // namespace eclaims
