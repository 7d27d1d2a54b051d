/*
 * Saves what an eligibility check yields: the member and employer, the answer of the check, and
 * the data of the final call. Each procedure reads its parameters by position and then writes
 * within one transaction. Members are updated in place and inserted when missing, while checks and
 * final calls are deleted and inserted anew. The procedures do not call each other and share no
 * state except the database.
 */
#include "host/db/procedure_values.h"
#include "host/db/procedures_records.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// Turns an empty text into NULL, so that a member without an employer number gets NULL in
// EmployerNum instead of an empty text.
QVariant nullIfEmpty(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Medic_SaveMemberInfo (MemberNumber, MemberType, LastName, FirstName, MiddleName,
// HouseStreet, Barangay, ZipCode, EmployerNum, BirthDate, EmployerName, EmployerAddress, a
// spare text, Sex, Region, user): the member's row, updated or created, and the employer's
// row when an employer number is given. An employer saved without a name keeps the name it
// has.
Recordset saveMemberInfo(Connection& db, const Params& p) {
    proc::expectParams("Medic_SaveMemberInfo", p, 16);
    const QString memberNumber = proc::text(p, 0), pen = proc::text(p, 8).trimmed();
    // The values stand in the order of the SET list below, not of the parameters: the member type
    // (index 1) comes fourth and the region (14) before the birth date (9). The spare text (12)
    // and the user (15) are not stored.
    const Params member = {proc::text(p, 2), proc::text(p, 3),  proc::text(p, 4), proc::text(p, 1),
                           proc::text(p, 5), proc::text(p, 6),  proc::text(p, 7), proc::text(p, 14),
                           proc::date(p, 9), proc::text(p, 13), nullIfEmpty(pen)};
    Connection::Transaction tx(db);
    // The key is bound last for the update's WHERE and first for the insert, around the same
    // eleven values; a change to member must fit both statements.
    Params update = member;
    update << memberNumber;
    if (db.Execute("UPDATE MEDICARE.tbMedMember SET LastName = ?, FirstName = ?, "
                   "MiddleName = ?, MemberType = ?, HouseStreet = ?, Barangay = ?, ZipCode = ?, "
                   "Region = ?, BirthDate = ?, Sex = ?, EmployerNum = ? WHERE MemberNumber = ?",
                   update) == 0) {
        Params insert = {memberNumber};
        insert << member;
        db.Execute(
            "INSERT INTO MEDICARE.tbMedMember (MemberNumber, LastName, FirstName, "
            "MiddleName, MemberType, HouseStreet, Barangay, ZipCode, Region, BirthDate, "
            "Sex, EmployerNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            insert);
    }
    if (!pen.isEmpty()) {
        const QString name = proc::text(p, 10), address = proc::text(p, 11);
        // A blank name skips the update and counts as nothing changed. The insert below then adds
        // the employer only if the number is new, so a known employer keeps its address as well as
        // its name. With a name, the insert is reached only when the update matched no row.
        const int changed = name.trimmed().isEmpty()
                                ? 0
                                : db.Execute(
                                      "UPDATE MEDICARE.tbMedEmployer SET Name = ?, Address = ? "
                                      "WHERE EmployerNum = ?",
                                      {name, address, pen});
        if (changed == 0)
            db.Execute(
                "INSERT INTO MEDICARE.tbMedEmployer (EmployerNum, Name, Address) "
                "SELECT ?, ?, ? WHERE NOT EXISTS "
                "(SELECT 1 FROM MEDICARE.tbMedEmployer WHERE EmployerNum = ?)",
                {pen, name, address, pen});
    }
    tx.commit();
    return {};
}

// Medic_SaveMemberEligibility (IdNum, MemberNumber, IsEligible, TrackingNumber, CallType,
// user, date and time, answer XML, PatientHasSuffix, MemberHasSuffix, PatientMNameUseNA,
// MemberMNameUseNA, IsHemo[, PPCode]): the admission's stored check, replaced. With a
// patient-problem code only the check of that problem is replaced.
Recordset saveMemberEligibility(Connection& db, const Params& p) {
    proc::expectParams("Medic_SaveMemberEligibility", p, 13, 14);
    const QString idNum = proc::text(p, 0);
    const bool byProblem = p.size() == 14;
    // Called with 13 values, the check is stored with a NULL problem code.
    const QVariant ppCode = byProblem ? QVariant(proc::text(p, 13)) : QVariant();
    // In the order of the insert's columns. The call type (index 4) goes into the column IsFinal,
    // as text.
    const Params row = {idNum,
                        proc::text(p, 1),
                        proc::text(p, 2),
                        proc::text(p, 3),
                        proc::text(p, 4),
                        proc::text(p, 5),
                        proc::date(p, 6),
                        proc::text(p, 7),
                        proc::bit(p, 8),
                        proc::bit(p, 9),
                        proc::bit(p, 10),
                        proc::bit(p, 11),
                        proc::text(p, 12),
                        ppCode};
    Connection::Transaction tx(db);
    // COALESCE compares a stored NULL code as an empty text, so a check saved without a code is
    // left alone when another problem's code is given. The call without a code clears the whole
    // admission, including the checks saved for single problems.
    if (byProblem)
        db.Execute(
            "DELETE FROM MEDICARE.tbMedMemberEligibility "
            "WHERE IdNum = ? AND COALESCE(PPCode, '') = ?",
            {idNum, ppCode});
    else
        db.Execute("DELETE FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {idNum});
    db.Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, MemberNumber, IsEligible, "
        "TrackingNumber, IsFinal, UserID, TransDate, Response, PatientHasSuffix, "
        "MemberHasSuffix, PatientMNameUseNA, MemberMNameUseNA, isHemoClaim, PPCode) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        row);
    tx.commit();
    return {};
}

// Medic_SaveFinalCallData (24 values): the final call of the admission and member, replaced.
Recordset saveFinalCallData(Connection& db, const Params& p) {
    proc::expectParams("Medic_SaveFinalCallData", p, 24);
    Params row;
    for (int i = 0; i < 24; ++i) {
        // Indexes 5 and 13 are PatientMNameUseNA and MemberMNameUseNA, the two Booleans of the
        // row. The rest is stored as text, the birth dates at 7 and 15 included.
        if (i == 5 || i == 13)
            row << proc::bit(p, i);
        else
            row << proc::text(p, i);
    }
    Connection::Transaction tx(db);
    // Index 9 is MemPin. The pair is the key, so final calls of the same admission for another
    // member stay.
    db.Execute("DELETE FROM MEDICARE.tbMedEClaimsFinalCall WHERE IdNum = ? AND MemPin = ?",
               {row[0], row[9]});
    // The 24 values fill the columns up to Response in parameter order. TransDate, the 25th, is no
    // parameter: NowSql supplies an SQL expression that is put into the statement text itself.
    db.Execute(QString("INSERT INTO MEDICARE.tbMedEClaimsFinalCall (IdNum, PatientPin, "
                       "PatientLastName, PatientFirstName, PatientMiddleName, PatientMNameUseNA, "
                       "PatientSex, PatientBirthDate, PatientIs, MemPin, MemberLastName, "
                       "MemberFirstName, MemberMiddleName, MemberMNameUseNA, MemberSex, "
                       "MemberBirthDate, MemberHouseStreet, MemberBarangay, MemberZipCode, "
                       "MemberType, EmployerPen, EmployerName, EmployerAddress, Response, "
                       "TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, %1)")
                   .arg(Connection::NowSql()),
               row);
    tx.commit();
    return {};
}

}  // namespace

// Only the names are bound here; each handler checks its own parameter count when it is called.
void registerEligibilityProcedures(Connection& db) {
    db.RegisterProcedure("Medic_SaveMemberInfo", saveMemberInfo);
    db.RegisterProcedure("Medic_SaveMemberEligibility", saveMemberEligibility);
    db.RegisterProcedure("Medic_SaveFinalCallData", saveFinalCallData);
}

}  // namespace host
