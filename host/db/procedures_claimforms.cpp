/*
 * Stores and reads back the doctors' fee lines of an admission in MEDICARE.tbMedDoctors. One
 * shared saver serves six procedure names: the registration table pairs each name with a kind
 * letter, and a lambda hands both to the saver. The reader filters on that letter, so a line is
 * found again only under the letter it was saved with. The row number the saver writes is what the
 * reader sorts by.
 */
#include "host/db/procedure_values.h"
#include "host/db/procedures_records.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// Medic_DoctorInfo (IdNum, kind letter): the admission's fee lines of that kind, in the order
// of the grid rows they were saved from, with the doctor's name and numbers from the build file.
Recordset doctorInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_DoctorInfo", p, 2);
    // The LEFT JOIN keeps a fee line whose doctor is not in the build file: its name and numbers
    // come back as empty texts, and its amounts are not lost from the list.
    return db.OpenClient(
        "SELECT d.DocCode AS DocCode, "
        "CASE WHEN c.DoctorID IS NULL THEN '' ELSE TRIM(COALESCE(c.LastName, '') || ', ' || "
        "COALESCE(c.FirstName, '') || ' ' || COALESCE(c.MiddleName, '')) END AS DoctorName, "
        "COALESCE(d.ServicePerformed, '') AS ServicePerformed, d.DatePerformed AS DatePerformed, "
        "d.ActualPf AS ActualPf, d.MedicarePF AS MedicarePF, d.PatientPf AS PatientPf, "
        "COALESCE(c.TaxNumber, '') AS TinNumber, COALESCE(c.PhilHealthNum, '') AS PHICNumber, "
        "d.DocCount AS DocCount "
        "FROM MEDICARE.tbMedDoctors d "
        "LEFT JOIN BUILD_FILE.tbCoDoctor c ON c.DoctorID = d.DocCode "
        "WHERE d.IdNum = ? AND d.DoctorType = ? "
        "ORDER BY d.DocCount",
        {proc::text(p, 0), proc::text(p, 1)});
}

// The six savers (IdNum, DocCode, ServicePerformed, DateSigned, ActualPf, MedicarePF,
// PatientPf, RowNumber) each add one fee line of their kind.
Recordset saveDoctor(Connection& db, const Params& p, const QString& procedure,
                     const QString& kind) {
    proc::expectParams(procedure, p, 8);
    bool ok = false;
    const QString row = proc::text(p, 7).trimmed();
    // A blank row number counts as 0 and so sorts before rows 1, 2 and up. ok matters only for a
    // text that is not blank: '3' gives 3, while '3a' throws before anything is inserted.
    const int docCount = row.isEmpty() ? 0 : row.toInt(&ok);
    if (!row.isEmpty() && !ok)
        throw DbError(QString("Conversion failed when converting the varchar value '%1' to data "
                              "type smallint.")
                          .arg(row));
    // Only inserts: an earlier line with the same row number is neither looked for nor replaced
    // here.
    db.Execute(
        "INSERT INTO MEDICARE.tbMedDoctors (IdNum, DocCode, DoctorType, ServicePerformed, "
        "DatePerformed, ActualPf, MedicarePF, PatientPf, DocCount) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {proc::text(p, 0), proc::text(p, 1), kind, proc::text(p, 2),
         proc::date(p, 3, proc::zeroDate()), proc::amount(p, 4), proc::amount(p, 5),
         proc::amount(p, 6), docCount});
    return {};
}

}  // namespace

void registerClaimFormProcedures(Connection& db) {
    db.RegisterProcedure("Medic_DoctorInfo", doctorInfo);
    const struct {
        const char* procedure;
        const char* kind;
    } savers[] = {
        {"Medic_SavePhysicianInfo", "P"},    {"Medic_SaveSurgeonInfo", "S"},
        {"Medic_SaveCardiologistInfo", "C"}, {"Medic_SaveAnesthesiologistInfo", "A"},
        {"Medic_SaveObstetricianInfo", "O"}, {"Medic_SavePediatricianInfo", "D"},
    };
    for (const auto& s : savers) {
        // Local copies that the lambda captures by value, because it is called after this loop and
        // its variables are gone.
        const QString procedure = s.procedure, kind = s.kind;
        db.RegisterProcedure(procedure, [procedure, kind](Connection& c, const Params& p) {
            return saveDoctor(c, p, procedure, kind);
        });
    }
}

}  // namespace host
