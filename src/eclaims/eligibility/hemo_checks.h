#pragma once
// Whether an admission is a hemodialysis case: as the hemodialysis unit registered it, and as
// the admission's eligibility record keeps it. Both read the host's connection with the
// admission number bound; a failing statement (a hospital without the hemodialysis database)
// throws platform::db::DbError to the caller.

#include <QString>

namespace eclaims {

// "YES" when the hemodialysis unit's register (hemodialysis..tbHemoMaster) holds the
// admission, else "NO".
QString GetisHemoClaim(const QString& IdNum);
// The hemodialysis flag ("Y" / "N") stored with the admission's eligibility record; "" when
// there is no record or the flag is NULL.
QString checkHemoMemberEligibility(const QString& IdNum);

}  // namespace eclaims
