#include "host/db/procedures_cf4.h"

#include <QMap>

#include "host/db/procedure_values.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// A section's rows of one admission, in the order they were entered.
QString sectionRows(const char* table) {
    return QString("SELECT * FROM MEDICARE.%1 WHERE IdNum = ? ORDER BY LineNo").arg(table);
}

// The fixed statement of each section; the section name only chooses among them. Profiles and
// consultations are not kept by this hospital yet: their counts are 0.
const QMap<QString, QString>& sections() {
    static const QMap<QString, QString> kSections = {
        {"EPCB",
         "SELECT CAST((SELECT COUNT(*) FROM MEDICARE.tbMedCf4Enlistment e "
         "WHERE e.IdNum = h.IdNum) AS TEXT) AS EnlistTotalCnt, '0' AS ProfileTotalCnt, "
         "'0' AS SoapTotalCnt, h.EmrId AS EmrId, h.HciTransmittalNumber AS HciTransmittalNumber "
         "FROM MEDICARE.tbMedCf4Header h WHERE h.IdNum = ?"},
        {"ENLISTMENT", sectionRows("tbMedCf4Enlistment")},
        {"COURSEWARD", sectionRows("tbMedCf4CourseWard")},
        {"MEDICINE", sectionRows("tbMedCf4Medicine")},
    };
    return kSections;
}

// MedicRep_Cf4Xml (section, admission number).
Recordset cf4Xml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_Cf4Xml", p, 2);
    const QString section = proc::text(p, 0).trimmed().toUpper();
    const auto it = sections().constFind(section);
    if (it == sections().constEnd())
        throw platform::db::DbError(
            QString("MedicRep_Cf4Xml: unknown section '%1'.").arg(proc::text(p, 0)));
    return db.OpenClient(*it, {proc::text(p, 1)});
}

}  // namespace

void registerCf4Procedures(Connection& db) {
    db.RegisterProcedure("MedicRep_Cf4Xml", cf4Xml);
}

}  // namespace host
