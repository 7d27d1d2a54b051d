#pragma once
// The sample hospital's transmission history: the document types, the uploads of its
// transmittals with their receipts and acknowledged claims, the claim statuses the claims
// inquiry stored, the supporting documents with their series numbers and stored copies, the
// hospital's own patient documents, and the series numbers and verifications of the CF4 and
// statement-of-account documents.

#include "host/db/sampledata.h"

namespace host::sample {

// The transmission control numbers of another hospital, whose claims this one must not list.
inline constexpr const char* kOtherHospitalCode = "300888";
// The user who sent every third transmittal; the sample's own user sent the others.
inline constexpr const char* kSecondSender = "10022";

void fillDocumentTypes(Context& ctx, Rng& rng);
void fillTransmissions(Context& ctx, Rng& rng);
void fillClaimStatuses(Context& ctx, Rng& rng);
void fillSupportingDocuments(Context& ctx, Rng& rng);
void fillPatientDocuments(Context& ctx, Rng& rng);
void fillDocumentSeries(Context& ctx, Rng& rng);

}  // namespace host::sample
