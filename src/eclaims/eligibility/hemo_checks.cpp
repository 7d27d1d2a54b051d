/*
 * Answers two separate hemodialysis questions about an admission, each with one bound query whose
 * first row decides. The two answers use different words and are not interchangeable.
 */
#include "eclaims/eligibility/hemo_checks.h"

#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/db/db.h"

namespace eclaims {

QString GetisHemoClaim(const QString& IdNum) {
    platform::db::Recordset rs = modLocalDBData::Db().OpenClient(
        "SELECT HemoNum FROM hemodialysis.tbHemoMaster WHERE IDNum = ?", {IdNum});
    return rs.eof() ? QString("NO") : QString("YES");
}

QString checkHemoMemberEligibility(const QString& IdNum) {
    platform::db::Recordset rs = modLocalDBData::Db().OpenClient(
        "SELECT isHemoClaim FROM MEDICARE.tbMedMemberEligibility WHERE IDNum = ?", {IdNum});
    // The end test comes first, so that the flag is not examined when there is no row.
    if (rs.eof() || rs.isNull("isHemoClaim")) return QString("");
    return rs.value("isHemoClaim").toString();
}

}  // namespace eclaims
