#pragma once
// The sample hospital's claims configuration: the settings rows of two user categories, the
// employees' departments, the switches that are on, the rights and their grants, the storage
// servers and the CF4 start date of the nursing set-up.

#include "host/db/sampledata.h"

namespace host::sample {

// The departments whose employees work under each category.
inline constexpr const char* kBillingDepartment = "BILLING";
inline constexpr const char* kOutPatientDepartment = "OPD";

// The stand-in insurer's addresses the sample rows name, on the port it listens on by default;
// pointAtInsurer (insurer_link.h) moves them to the port of the running insurer.
inline constexpr const char* kSampleInsurerBase = "http://127.0.0.1:8090";
inline constexpr const char* kStorageUploadAddress = "http://127.0.0.1:8090/storage/upload";
inline constexpr const char* kClaimCountAddress = "http://127.0.0.1:8090/claim-counts";
inline constexpr const char* kWebServiceAddress = "http://127.0.0.1:8090/claims-service";

void fillClaimsSettings(Context& ctx, Rng& rng);

}  // namespace host::sample
