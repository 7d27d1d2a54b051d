#include "host/db/procedure_values.h"
#include "host/db/procedures_records.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// Medic_GetForm1PatientInfo (IdNum): the patient header of the claim form, from the
// admission (in- or out-patient) and the patient master. The names come as the master stores
// them (suffix after the last name, apostrophes as grave accents). An admission not yet
// discharged, and a patient without a known birth date, give empty texts for those dates.
Recordset getForm1PatientInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_GetForm1PatientInfo", p, 1);
    return db.OpenClient(
        "SELECT m.HospNum AS HospNum, a.IdNum AS idNum, "
        "COALESCE(m.Own_PHICMemberNumber, '') AS PxPIN, COALESCE(m.LastName, '') AS LastName, "
        "COALESCE(m.FirstName, '') AS FirstName, m.MiddleName AS MiddleName, m.Sex AS Gender, "
        "COALESCE(a.AdmDate, '') AS admDate, COALESCE(a.DcrDate, '') AS dcrDate, "
        "COALESCE(m.BirthDate, '') AS BirthDate, m.HouseStreet AS HouseStreet, "
        "m.Barangay AS Barangay, m.ZipCode AS ZipCode "
        "FROM (SELECT HospNum, IdNum, AdmDate, DcrDate FROM PATIENT_DATA.tbpatient "
        "      WHERE IdNum = ? "
        "      UNION ALL "
        "      SELECT HospNum, IdNum, AdmDate, DcrDate FROM PATIENT_DATA.tbOutPatient "
        "      WHERE IdNum = ?) a "
        "JOIN PATIENT_DATA.tbmaster m ON m.HospNum = a.HospNum",
        {proc::text(p, 0), proc::text(p, 0)});
}

// Fn_GetAge (birth date, reference date): the age on the reference day in whole years ("45");
// under a year in whole months with the letter M ("5M"); under a month in days with the letter
// D ("12D"). NULL when either date is missing or not a date, or the birth is after the day.
QVariant ageText(const QString& birthText, const QString& referenceText) {
    const QDateTime birth = proc::parseDate(birthText);
    const QDateTime reference = proc::parseDate(referenceText);
    if (!birth.isValid() || !reference.isValid()) return QVariant();
    const QDate b = birth.date(), r = reference.date();
    if (b > r) return QVariant();
    int months = (r.year() - b.year()) * 12 + (r.month() - b.month());
    if (r.day() < b.day()) --months;
    if (months >= 12) return QString::number(months / 12);
    if (months >= 1) return QString::number(months) + "M";
    return QString::number(b.daysTo(r)) + "D";
}

Recordset getAge(Connection& db, const Params& p) {
    proc::expectParams("Fn_GetAge", p, 2);
    return db.OpenClient("SELECT ? AS Value", {ageText(proc::text(p, 0), proc::text(p, 1))});
}

// Medic_UpdatePxInfo (14 values, 16 with the confinement dates): the patient's corrections
// from the eligibility window. The master row takes the names as sent (the suffix already
// joined to the first name, apostrophes as grave accents), the sex, the birth date, the ZIP
// code and the patient's PIN; given the two dates, the admission row (in- or out-patient)
// takes them too. Values 6 and 9 to 11, 14 (member PIN, user, member type, version, program)
// identify the change and are not stored here.
Recordset updatePxInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_UpdatePxInfo", p, 14, 16);
    if (p.size() == 15) proc::expectParams("Medic_UpdatePxInfo", p, 16);
    Connection::Transaction tx(db);
    db.Execute(
        "UPDATE PATIENT_DATA.tbmaster SET LastName = ?, FirstName = ?, MiddleName = ?, "
        "Sex = ?, ZipCode = ?, BirthDate = ?, Own_PHICMemberNumber = ? WHERE HospNum = ?",
        {proc::text(p, 2), proc::text(p, 3), proc::text(p, 4), proc::text(p, 6), proc::text(p, 7),
         proc::date(p, 11), proc::text(p, 12), proc::text(p, 0)});
    if (p.size() == 16) {
        for (const char* table : {"PATIENT_DATA.tbpatient", "PATIENT_DATA.tbOutPatient"})
            db.Execute(QString("UPDATE %1 SET AdmDate = ?, DcrDate = ? WHERE IdNum = ?")
                           .arg(QLatin1String(table)),
                       {proc::date(p, 14), proc::date(p, 15), proc::text(p, 1)});
    }
    tx.commit();
    return {};
}

}  // namespace

void registerPatientProcedures(Connection& db) {
    db.RegisterProcedure("Medic_GetForm1PatientInfo", getForm1PatientInfo);
    db.RegisterProcedure("Medic_UpdatePxInfo", updatePxInfo);
    // A scalar function of the patient database; the stand-in server offers it through the
    // same catalogue, as a call returning one row with its value in column Value.
    db.RegisterProcedure("Fn_GetAge", getAge);
}

}  // namespace host
