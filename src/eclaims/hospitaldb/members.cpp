/*
 * Reads back the member of an admission, the employer, the relationship, the member types and the
 * stored eligibility answer. The queries run under Guarded, and the readers that return a text
 * name "" as their value after a failure. Two program settings change what is read: one adds the
 * patient problem to the search for a stored answer, the other brings in the final-call table.
 * Names, addresses and the answer's XML are stored with apostrophes escaped, so they pass through
 * UnescapeQuote on the way out.
 */
#include "eclaims/hospitaldb/members.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/records/stored_responses.h"

namespace eclaims::modLocalDBData {

namespace {

// The first row's bit of the admission's stored check; False without a row.
bool eligibilityFlag(const QString& column, const QString& IdNum) {
    return Guarded<bool>([&] {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; pass fixed
        // names, as HasNameSuffix and IsMiddleNameNA do, and no outside text. COALESCE makes a
        // flag that was not filled in read as False.
        Recordset rs = Db().OpenClient(
            QString("SELECT COALESCE(%1, 0) AS VALUE FROM MEDICARE.tbMedMemberEligibility "
                    "WHERE IdNum = ? LIMIT 1")
                .arg(column),
            {IdNum});
        // The count is tested first, so no field is read from an empty row set.
        return rs.recordCount() > 0 && rs.boolean("VALUE");
    });
}

// A first value read directly; `none` when there is no row.
QString firstText(const QString& sql, const Params& params, const QString& column,
                  const QString& none = QString("")) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(sql, params);
            // `none` stands for a missing row alone; a failed read gives "" whatever `none` is.
            return rs.eof() ? none : rs.text(column);
        },
        QString(""));
}

// A member's name as the record holds it: the suffix removed while the flag in force is set,
// then grave accents turned back.
QString memberName(const QString& stored) {
    // Works on a copy, since GetMemberInfo still needs the stored text to find the suffix in it.
    QString name = stored;
    return modUtils::UnescapeQuote(modUtils::RemoveNameSuffix(name, true));
}

}  // namespace

bool HasEligibilityRecord(const QString& IdNum) {
    return Guarded<bool>([&] {
        // A check for any member of the admission counts. A final call held in
        // tbMedEClaimsFinalCall is not looked at.
        Recordset rs = Db().OpenClient(
            "SELECT IdNum FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {IdNum});
        return !rs.eof();
    });
}

bool HasNameSuffix(const QString& IdNum, bool ForPatient) {
    return eligibilityFlag(ForPatient ? "PatientHasSuffix" : "MemberHasSuffix", IdNum);
}

bool IsMiddleNameNA(const QString& IdNum, bool ForPatient) {
    return eligibilityFlag(ForPatient ? "PatientMNameUseNA" : "MemberMNameUseNA", IdNum);
}

QString IsFinalEligibility(const QString& IdNum, const QString& MemberPin) {
    return Guarded<QString>(
        [&] {
            // In the final-call table the row itself is the answer, so the query selects a
            // constant 1; in the eligibility table the IsFinal column decides.
            Recordset rs = ProgramSettings().IsProgramSettingExists(FinalCallTableSwitch)
                               ? Db().OpenClient(
                                     "SELECT 1 AS IsFinal FROM MEDICARE.tbMedEClaimsFinalCall "
                                     "WHERE IdNum = ? AND MemPin = ? LIMIT 1",
                                     {IdNum, MemberPin})
                               : Db().OpenClient(
                                     "SELECT IsFinal FROM MEDICARE.tbMedMemberEligibility "
                                     "WHERE IdNum = ? AND MemberNumber = ?",
                                     {IdNum, MemberPin});
            if (rs.recordCount() == 0) return QString("0");
            const QString value = rs.text("IsFinal");
            // An empty flag becomes "0", which keeps "" free to mean a failed read.
            return value.isEmpty() ? QString("0") : value;
        },
        QString(""));
}

EligibilityResult GetStoredEligibilityResponse(const QString& IdNum, const QString& MemberNumber,
                                               const QString& PPCode) {
    return Guarded<EligibilityResult>([&] {
        // Source ranks the two tables, 0 for the check and 1 for the final call, so that the sort
        // below can prefer the check.
        QString sql =
            "SELECT Response, 0 AS Source FROM MEDICARE.tbMedMemberEligibility "
            "WHERE IdNum = ? AND MemberNumber = ?";
        // The parameters must be added in the order of the question marks. With both settings on
        // there are five: IdNum, MemberNumber, PPCode, then IdNum and MemberNumber again for the
        // second SELECT.
        Params params = {IdNum, MemberNumber};
        if (ProgramSettings().IsProgramSettingExists(PatientProblemSwitch)) {
            sql += " AND PPCode = ?";
            params << PPCode;
        }
        if (ProgramSettings().IsProgramSettingExists(FinalCallTableSwitch)) {
            // A final call is saved without a patient problem, so its rows are not narrowed.
            sql +=
                " UNION ALL SELECT Response, 1 AS Source FROM MEDICARE.tbMedEClaimsFinalCall "
                "WHERE IdNum = ? AND MemPin = ?";
            params << IdNum << MemberNumber;
        }
        // Added last because it sorts the whole union. A union promises no order of its own, so
        // without the sort LIMIT 1 could return the final call although a check is stored.
        sql += " ORDER BY Source LIMIT 1";
        Recordset rs = Db().OpenClient(sql, params);
        if (rs.eof()) return EligibilityResult{};
        // The escaping by SaveMemberEligibility is undone before the parse: XML does not accept a
        // grave accent as the quote mark of an attribute.
        return modXmlTranslator::TranslateEligibilityXml(
            modUtils::UnescapeQuote(rs.text("Response")));
    });
}

MemberInfo GetMemberInfo(const QString& MemberNumber) {
    return Guarded<MemberInfo>([&] {
        MemberInfo m;
        Recordset rs = Db().OpenClient(
            "SELECT MemberNumber, FirstName, MiddleName, LastName, MemberType, HouseStreet, "
            "Barangay, ZipCode, Region, BirthDate, Sex, EmployerNum FROM MEDICARE.tbMedMember "
            "WHERE MemberNumber = ?",
            {MemberNumber});
        if (rs.eof()) return m;
        m.MemberNumber = ReadText(rs, "MemberNumber");
        m.MemberType = ReadText(rs, "MemberType");
        // The stored names are kept because each is used twice: for the name without its suffix
        // and for the suffix itself.
        const QString last = ReadText(rs, "LastName"), first = ReadText(rs, "FirstName");
        m.Member.LastName = memberName(last);
        m.Member.FirstName = memberName(first);
        m.Member.MiddleName = modUtils::UnescapeQuote(ReadText(rs, "MiddleName"));
        m.Member.Address.Region = ReadText(rs, "Region");
        QString f = first, l = last;
        // The first name is searched first, since SaveMemberInfo puts the suffix there; the last
        // name is tried when that gives nothing. While the flag is in force, a stored "JUAN JR"
        // becomes FirstName "JUAN" and Suffix "JR".
        m.Member.Suffix = modUtils::SplitNameSuffix(f, true);
        if (m.Member.Suffix.isEmpty()) m.Member.Suffix = modUtils::SplitNameSuffix(l, true);
        m.Member.Sex = ReadText(rs, "Sex");
        // A NULL birth date fails the read here, so the caller does not get a member with the date
        // left blank.
        m.Member.BirthDate = DirectDateText(rs, "BirthDate");
        // Street and barangay are saved escaped like the names.
        m.Member.Address.HouseStreet = modUtils::UnescapeQuote(ReadText(rs, "HouseStreet"));
        m.Member.Address.Barangay = modUtils::UnescapeQuote(ReadText(rs, "Barangay"));
        m.Member.Address.ZipCode = ReadText(rs, "ZipCode");
        // This is the key for GetEmployer, which reads the name and address.
        m.Employer.PEN = ReadText(rs, "EmployerNum");
        return m;
    });
}

EmployerInfo GetEmployer(const QString& EmployerNum) {
    return Guarded<EmployerInfo>([&] {
        EmployerInfo e;
        Recordset rs = Db().OpenClient(
            "SELECT EmployerNum, Name, Address FROM MEDICARE.tbMedEmployer WHERE EmployerNum = ?",
            {EmployerNum});
        if (rs.eof()) return e;
        e.PEN = rs.text("EmployerNum");
        // Name and address were escaped by SaveMemberInfo.
        e.Name = modUtils::UnescapeQuote(rs.text("Name"));
        e.Address = modUtils::UnescapeQuote(rs.text("Address"));
        return e;
    });
}

QString GetMemberNumberOfAdmission(const QString& IdNum) {
    // The query does not sort, so with several rows for the admission the server decides which is
    // first. No row and a NULL member number both give "".
    return firstText(
        "SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM MEDICARE.tbMedRelationship "
        "WHERE IDNum = ?",
        {IdNum}, "MemberNumber");
}

QString GetRelationship(const QString& IdNum, const QString& MemberNumber) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(
                "SELECT COALESCE(Relationship, '') AS Relationship FROM "
                "MEDICARE.tbMedRelationship WHERE IDNum = ? AND MemberNumber = ?",
                {IdNum, MemberNumber});
            if (rs.eof()) return QString("");
            const QString r = rs.text("Relationship");
            // A row with an empty or NULL relation means the patient is the member, which
            // SaveMemberRelationship stores as "". A missing row has already returned "", so the
            // two cases stay apart.
            return r.isEmpty() ? QString("M") : r;
        },
        QString(""));
}

QString GetMemberTypeCode(const QString& Code) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(
                "SELECT COALESCE(TypeCode, '') AS TypeCode FROM MEDICARE.tbMedType "
                "WHERE Code = ?",
                {Code});
            return rs.eof() ? QString("") : ReadText(rs, "TypeCode");
        },
        QString(""));
}

QString GetMemberTypeDescription(const QString& TypeCode) {
    return Guarded<QString>(
        [&] {
            // The key is TypeCode, as GetMemberTypeCode returns it, so going from a hospital code
            // to its description takes both calls in that order.
            Recordset rs = Db().OpenClient(
                "SELECT COALESCE(Description, '') AS Description FROM MEDICARE.tbMedType "
                "WHERE TypeCode = ?",
                {TypeCode});
            return rs.eof() ? QString("") : ReadText(rs, "Description");
        },
        QString(""));
}

}  // namespace eclaims::modLocalDBData
