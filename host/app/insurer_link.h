#pragma once
// Pointing the sample hospital at a running stand-in insurer. The sample's claims settings name
// the insurer on a placeholder port (sampledata_settings.h); the program that starts the insurer
// calls this with the address it actually listens on, before the claims module starts.

#include <QList>
#include <QString>

#include "insurer/sampledata.h"

namespace platform::db {
class Connection;
}

namespace host {

// The insurer's paths, as it serves them.
inline constexpr const char* kInsurerEndpointPath = "/claims-service";
inline constexpr const char* kInsurerStorageUploadPath = "/storage/upload";
inline constexpr const char* kInsurerClaimCountPath = "/claim-counts";

// `insurerBase` is the insurer's origin, "http://127.0.0.1:PORT". Rewrites:
// - every settings row's storage address to insurerBase + "/storage/upload" and its claim-count
//   address to insurerBase + "/claim-counts";
// - every known server on the insurer's former origin to the same path on insurerBase;
// - the endpoint address of the gateway's configuration file in componentFolder to
//   insurerBase + "/claims-service" (the file is written when missing; anything else in an
//   existing file is kept).
// Throws HospitalError when the configuration file cannot be read or written; database errors
// pass to the caller.
void pointAtInsurer(platform::db::Connection& db, const QString& componentFolder,
                    const QString& insurerBase);

// What the hospital's records say the insurer holds: every transmitted claim of an admission
// with a claim series and a stored status, with the patient, the member's PIN, the stored trail,
// deficiencies, denial reasons and the first payment row, under the hospital code of its
// settings. The insurer takes those it does not know (insurer::Server::holdClaims), so that a
// stand-in started without state answers the claims the sample has sent. Database errors pass
// to the caller.
QList<insurer::HeldClaim> heldClaimsOf(platform::db::Connection& db);

// The hospital's members as the insurer would know them: PIN, names (apostrophes restored, the
// suffix the member table keeps after the first name split off), birth date, sex, the insurer's
// member type with the type's code and description as category, the employer's number where
// the member has one, and as dependants the patients admitted under the member as spouse, child
// or parent (the suffix the patient master keeps after the last name split off). Contributions
// cover the twelve months before each of the member's admissions; lifetime, senior and
// sponsored members are exempt, and sponsored ones are NHTS. The insurer takes those whose PIN
// it does not know (insurer::Server::holdMembers). Database errors pass to the caller.
QList<insurer::Member> heldMembersOf(platform::db::Connection& db);

}  // namespace host
