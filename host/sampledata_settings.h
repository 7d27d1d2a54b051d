#pragma once
// The sample hospital's claims configuration: the settings rows of two user categories, the
// employees' departments, the switches that are on, the rights and their grants, the storage
// servers and the CF4 start date of the nursing set-up.

#include "host/sampledata.h"

namespace host::sample {

// The departments whose employees work under each category.
inline constexpr const char* kBillingDepartment = "BILLING";
inline constexpr const char* kOutPatientDepartment = "OPD";

void fillClaimsSettings(Context& ctx, Rng& rng);

}  // namespace host::sample
