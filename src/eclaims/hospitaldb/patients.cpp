/*
 * Finds patients and admissions in the hospital's tables, draws the next patient and admission
 * numbers, and stores a new admission. The look-ups run under the shared failure rule, so after an
 * error the user sees a message and the caller gets an empty text, date, record or list.
 * CreatePatientAdmission builds on the number look-ups: it takes an empty number as a failure and
 * does all its writing inside one SaveChain, which keeps everything or nothing. Names are stored
 * with their quotes escaped, so search texts are escaped the same way before they are compared.
 */
#include "eclaims/hospitaldb/patients.h"

#include <QStringList>
#include <optional>

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;
using platform::db::DbError;

namespace {

// The statement must hold two placeholders, one for each half of its UNION ALL, because the same
// number is bound twice. Only the first row is read. An unknown admission gives an invalid date
// without a message; a failed read gives the same value after one.
QDateTime admissionDateValue(const QString& sql, const QString& column, const QString& IdNum) {
    return Guarded<QDateTime>([&] {
        Recordset rs = Db().OpenServer(sql, {IdNum, IdNum});
        if (rs.eof()) return QDateTime();
        return rs.dateTime(column);
    });
}

// The highest number of a numbering column, or nothing for an empty table. Every stored
// number must be a whole number (after the letter B is removed for out-patients): one that is
// not fails the look-up rather than being skipped.
std::optional<qint64> highestNumber(const QString& table, const QString& column, bool withoutB) {
    // The letter goes before the number is tested and compared, so "41B" counts as 41.
    const QString key = withoutB
                            ? QString("REPLACE(REPLACE(TRIM(%1), 'B', ''), 'b', '')").arg(column)
                            : QString("TRIM(%1)").arg(column);
    // Both values come from one statement. The cast makes MAX compare by number, so 10 ranks above
    // 9, which as text it would not. The limit of 18 digits keeps the highest number, and that
    // number plus one, within qint64.
    Recordset rs =
        Db().OpenClient(QString("SELECT (SELECT COUNT(*) FROM %1 WHERE %2 GLOB '*[^0-9]*' OR "
                                "LENGTH(%2) > 18) AS Bad, "
                                "(SELECT MAX(CAST(%2 AS INTEGER)) FROM %1) AS Value")
                            .arg(table, key));
    // Bad is tested before Value is used: the cast takes just the leading digits of a text such as
    // "12X", so a malformed number would otherwise pass as 12.
    if (rs.integer("Bad") > 0) throw DbError("Error converting data type varchar to bigint.");
    if (rs.isNull("Value")) return std::nullopt;
    return rs.integer("Value");
}

// A highest number of 41 gives "42", or "42B" for an out-patient; an empty table gives "1" or
// "1B". An empty result means the look-up failed and the message was already shown. Nothing is
// reserved here: a second call before the number is stored returns the same one, so drawing and
// storing belong in one write transaction.
QString nextNumber(const QString& table, const QString& column, bool outPatient) {
    return Guarded<QString>(
        [&] {
            const std::optional<qint64> highest = highestNumber(table, column, outPatient);
            const QString n = QString::number(highest ? *highest + 1 : 1);
            return outPatient ? n + "B" : n;
        },
        QString(""));
}

// The suffix found at the end of the first name, else at the end of the last name.
QString suffixOf(QString firstName, QString lastName) {
    // Both names are the function's own copies, so the caller's texts stay whole whatever the
    // split does to them.
    const QString s = modUtils::SplitNameSuffix(firstName, true);
    if (!s.isEmpty()) return s;
    return modUtils::SplitNameSuffix(lastName, true);
}

// A name search argument in the stored form of the names it is compared with.
QString storedPattern(const QString& prefix, const QString& text, const QString& suffix) {
    // The wildcards come in apart from the text so that only the text is escaped. With "" and "%"
    // a name must begin with the text; with "%" on both sides it may hold the text anywhere.
    return prefix + modUtils::EscapeQuote(text) + suffix;
}

}  // namespace

QDateTime GetAdmissionDate(const QString& IdNum) {
    return admissionDateValue(
        "SELECT AdmDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ? "
        "UNION ALL SELECT AdmDate FROM PATIENT_DATA.tbOutPatient WHERE IdNum = ?",
        "AdmDate", IdNum);
}

// An admission without a discharge date counts as discharged at this moment, so a valid date does
// not prove that the patient has left.
QDateTime GetDischargeDate(const QString& IdNum) {
    const QString now = Connection::NowSql();
    return admissionDateValue(
        QString("SELECT COALESCE(DcrDate, %1) AS value FROM PATIENT_DATA.tbpatient "
                "WHERE IdNum = ? "
                "UNION ALL SELECT COALESCE(DcrDate, %1) AS value FROM PATIENT_DATA.tbOutPatient "
                "WHERE IdNum = ?")
            .arg(now),
        "value", IdNum);
}

// The age comes from the database function as text. With KeepUnit that text is returned whole;
// otherwise only its leading number is, so "34 YRS" gives "34". No row gives "", while a NULL age
// without its unit gives "0".
QString GetAge(const QString& BirthDate, bool KeepUnit) {
    return Guarded<QString>(
        [&]() -> QString {
            const QString today = platform::os::today().toString("MM/dd/yyyy");
            Recordset rs = Db().CallProcedure("PATIENT_DATA.dbo.Fn_GetAge", {BirthDate, today});
            if (rs.recordCount() == 0) return QString("");
            const QString text = ReadText(rs, "Value");
            if (KeepUnit) return text;
            return NumberText(LeadingNumber(text));
        },
        QString(""));
}

QString GetNextHospNum() {
    return nextNumber("PATIENT_DATA.tbmaster", "HospNum", false);
}

QString GetNextInPatientIdNum() {
    return nextNumber("PATIENT_DATA.tbpatient", "IdNum", false);
}

// In-patient and out-patient numbers are drawn from separate tables and can reach the same digits;
// the B keeps "42B" apart from "42" in the companion tables both kinds of admission share.
QString GetNextOutPatientIdNum() {
    return nextNumber("PATIENT_DATA.tbOutPatient", "IdNum", true);
}

QList<PatientInfo> SearchPatientMaster(const QString& LastName, const QString& FirstName,
                                       const QString& MiddleName) {
    // With all three names empty no condition is added to this one, and every master row with a
    // birth date is read. More rows than the list index holds fail the whole search.
    QString sql =
        "SELECT HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, HouseStreet, Barangay, "
        "ZipCode FROM PATIENT_DATA.tbmaster WHERE BirthDate IS NOT NULL";
    Params params;
    const struct {
        const char* column;
        const QString& value;
    } conditions[] = {{"LastName", LastName}, {"FirstName", FirstName}, {"MiddleName", MiddleName}};
    for (const auto& c : conditions) {
        // An empty name adds neither a condition nor a value, which keeps placeholders and
        // parameters in step. LastName "CRUZ" alone adds one LIKE with "CRUZ%".
        if (c.value.isEmpty()) continue;
        sql += QString(" AND %1 LIKE ?").arg(c.column);
        params << storedPattern("", c.value, "%");
    }
    // The columns are read by their place in the statement: a master of many thousand
    // patients is read with no column name looked up per row.
    enum {
        // This order must match the SELECT list above, from HospNum at 0 to ZipCode at 8. A column
        // added in one place only would shift the fields after it.
        kHospNum,
        kLastName,
        kFirstName,
        kMiddleName,
        kBirthDate,
        kSex,
        kStreet,
        kBarangay,
        kZip
    };
    return LoadList<PatientInfo>(sql, params, [](const Recordset& rs) {
        // For columns that must hold a value. A NULL throws, and since the failure rule wraps the
        // whole list, one such row leaves the search with a message and no results.
        const auto direct = [&rs](int column) {
            const QVariant v = rs.value(column);
            if (v.isNull()) throw DbError("Invalid use of Null: " + rs.fieldName(column));
            return v.toString();
        };
        const auto text = [&rs](int column) {
            return modUtils::NullToString(rs.value(column), true);
        };
        PatientInfo p;
        p.HospNum = direct(kHospNum);
        // These two keep their suffix because suffixOf needs it further down; the suffix is
        // removed from a separate copy.
        const QString last = modUtils::UnescapeQuote(text(kLastName));
        const QString first = modUtils::UnescapeQuote(text(kFirstName));
        QString name = last;
        p.Patient.LastName = modUtils::RemoveNameSuffix(name, true);
        name = first;
        p.Patient.FirstName = modUtils::RemoveNameSuffix(name, true);
        // The middle name is stored escaped like the other two.
        p.Patient.MiddleName = modUtils::UnescapeQuote(text(kMiddleName));
        p.Patient.Suffix = suffixOf(first, last);
        p.Patient.BirthDate = DirectDateText(rs, kBirthDate);
        p.Patient.Sex = direct(kSex);
        p.Patient.Address.HouseStreet = text(kStreet);
        p.Patient.Address.Barangay = text(kBarangay);
        p.Patient.Address.ZipCode = text(kZip);
        return p;
    });
}

// One statement serves three searches. With ByText, a text that starts with a digit is taken as an
// admission number and must match exactly; another text, or an empty one, is taken as the start of
// a last name. Without ByText the admission day decides and the name arguments are ignored. So
// "1024" looks up that admission and "CRUZ" lists patients by name.
QList<PatientInfo> SearchAdmissions(bool ByText, qint16 OutPatient, const QString& AdmDate,
                                    const QString& Text, qint32 SortBy, qint32 Descending,
                                    const QString& FirstName, const QString& MiddleName) {
    return Guarded<QList<PatientInfo>>([&] {
        const QString table =
            OutPatient != 0 ? "PATIENT_DATA.tbOutPatient" : "PATIENT_DATA.tbpatient";
        // The name search keeps only admissions whose master row matches, so it joins
        // inner: that lets the name index drive it. The other searches keep admissions
        // without a master row.
        const bool byName = ByText && !(!Text.isEmpty() && Text.at(0).isDigit());
        QString sql = QString(
                          "SELECT a.HospNum AS HospNum, a.IdNum AS IdNum, m.LastName AS LastName, "
                          "m.FirstName AS FirstName, m.MiddleName AS MiddleName, "
                          "a.AdmDate AS AdmDate, a.DcrDate AS DcrDate "
                          "FROM %1 a %2 PATIENT_DATA.tbmaster m ON m.HospNum = a.HospNum")
                          .arg(table, byName ? "JOIN" : "LEFT JOIN");
        Params params;
        if (byName) {
            sql += " WHERE m.LastName LIKE ? AND m.FirstName LIKE ? AND m.MiddleName LIKE ?";
            // Last and middle names are matched from their beginning, the first name at any
            // position. An empty argument leaves only wildcards.
            params << storedPattern("", Text, "%") << storedPattern("%", FirstName, "%")
                   << storedPattern("", MiddleName, "%");
        } else if (ByText) {
            sql += " WHERE a.IdNum = ?";
            params << Text;
        } else {
            // A text that is not a date matches no admission day.
            const QDateTime day = modUtils::ParseDateText(AdmDate);
            sql += " WHERE " + Connection::DayRangeSql("a.AdmDate");
            params << Connection::DayRangeParams(day.isValid() ? day.date() : QDate());
        }
        static const char* const kSortColumns[] = {"m.LastName", "m.FirstName", "a.AdmDate"};
        // SortBy only picks from the fixed names above, so no caller's text enters the statement.
        // 2 with a nonzero Descending gives "ORDER BY a.AdmDate DESC"; a value outside 0 to 2
        // leaves the rows unsorted.
        if (SortBy >= 0 && SortBy <= 2)
            sql +=
                QString(" ORDER BY %1%2").arg(kSortColumns[SortBy], Descending != 0 ? " DESC" : "");
        // The limit applies after the sorting, so the chosen order also decides which admissions
        // are dropped when there are too many.
        sql += QString(" LIMIT %1").arg(kAdmissionSearchLimit);
        return ReadList<PatientInfo>(Db().OpenClient(sql, params), [](const Recordset& rs) {
            PatientInfo p;
            p.HospNum = ReadText(rs, "HospNum");
            p.IdNum = ReadText(rs, "IdNum");
            p.Patient.LastName = ReadText(rs, "LastName");
            p.Patient.FirstName = ReadText(rs, "FirstName");
            p.Patient.MiddleName = ReadText(rs, "MiddleName");
            p.Confinement.AdmissionDate = ReadDateText(rs, "AdmDate");
            p.Confinement.DischargeDate = ReadDateText(rs, "DcrDate");
            return p;
        });
    });
}

PatientInfo GetForm1PatientInfo(const QString& IdNum) {
    return Guarded<PatientInfo>([&] {
        PatientInfo p;
        Recordset rs = Db().CallProcedure("Medicare..Medic_GetForm1PatientInfo", {IdNum});
        // An admission the procedure returns nothing for gives an empty record without a message.
        // An error further down discards the fields already filled and returns an empty record
        // too.
        if (rs.eof()) return p;
        p.HospNum = ReadText(rs, "HospNum");
        p.IdNum = ReadText(rs, "idNum");
        p.Patient.Pin = ReadText(rs, "PxPIN");
        p.Patient.Sex = ReadText(rs, "Gender");
        p.Patient.Address.HouseStreet = ReadText(rs, "HouseStreet");
        p.Patient.Address.Barangay = ReadText(rs, "Barangay");
        p.Patient.Address.ZipCode = ReadText(rs, "ZipCode");
        for (auto [column, field] : {std::pair{"LastName", &p.Patient.LastName},
                                     std::pair{"FirstName", &p.Patient.FirstName}}) {
            // The suffix is cut from the raw text first; trimming and upper case follow, so a
            // blank left by the cut goes as well, and the quotes are restored last.
            QString name = rs.text(column);
            name = modUtils::RemoveNameSuffix(name, true);
            *field = modUtils::UnescapeQuote(modUtils::NullToString(name, true));
        }
        p.Patient.MiddleName = modUtils::UnescapeQuote(ReadText(rs, "MiddleName"));
        // Read from the row again, since the name fields filled above have already lost their
        // suffix.
        p.Patient.Suffix = suffixOf(ReadText(rs, "FirstName"), ReadText(rs, "LastName"));
        p.Confinement.AdmissionDate = DirectDateText(rs, "admDate");
        p.Confinement.DischargeDate = DirectDateText(rs, "dcrDate");
        p.Patient.BirthDate = DirectDateText(rs, "BirthDate");
        return p;
    });
}

// An empty HospNum means a new patient, who gets a number and a master row; otherwise only the
// address and PIN of the existing row are updated. On success Patient.HospNum and IdNum hold the
// stored numbers. Both are overwritten while the chain is still open, so their old values are kept
// to be put back after a failure.
bool CreatePatientAdmission(PatientInfo& Patient, QString& IdNum) {
    const QString hospNumBefore = Patient.HospNum, idNumBefore = IdNum;
    bool saved = false;
    {
        // The numbers are drawn and stored under one write transaction, so no other
        // workstation can draw the same ones in between.
        SaveChain chain;
        // Each early return ends only this inner function, so every failure still reaches the
        // marking and the Commit below.
        const bool written = [&] {
            if (SaveChain::Broken()) return false;
            try {
                Connection& db = Db();
                if (Patient.HospNum.isEmpty()) {
                    const QString hospNum = GetNextHospNum();
                    // The look-up has already shown its message, so none is added here.
                    if (hospNum.isEmpty()) return false;
                    Patient.HospNum = hospNum;
                    const Person& p = Patient.Patient;
                    // The suffix is stored behind the last name, "CRUZ" and "JR" as "CRUZ JR",
                    // where suffixOf can find it again. A failing GetAge only yields "", but its
                    // report breaks the chain, so this row is then not kept.
                    db.Execute(
                        "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, "
                        "MiddleName, BirthDate, Sex, Age, HouseStreet, Barangay, Zipcode, "
                        "Own_PHICMemberNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {Patient.HospNum, modUtils::EscapeQuote(p.LastName) + " " + p.Suffix,
                         modUtils::EscapeQuote(p.FirstName), modUtils::EscapeQuote(p.MiddleName),
                         DateParameter(p.BirthDate), p.Sex, GetAge(p.BirthDate),
                         p.Address.HouseStreet, p.Address.Barangay, p.Address.ZipCode, p.Pin});
                } else {
                    // The search list does not carry the stored PIN: an empty box keeps it.
                    db.Execute(
                        "UPDATE PATIENT_DATA.tbmaster SET HouseStreet = ?, Barangay = ?, "
                        "Zipcode = ?, Own_PHICMemberNumber = COALESCE(NULLIF(?, ''), "
                        "Own_PHICMemberNumber) WHERE HospNum = ?",
                        {Patient.Patient.Address.HouseStreet, Patient.Patient.Address.Barangay,
                         Patient.Patient.Address.ZipCode, Patient.Patient.Pin, Patient.HospNum});
                }
                // Only "0" means in-patient; another value, even an empty one, makes an
                // out-patient admission.
                const bool inPatient = Patient.PatientType == "0";
                const QString idNum =
                    inPatient ? GetNextInPatientIdNum() : GetNextOutPatientIdNum();
                // The master row may be written by now; returning false makes the chain drop it
                // too.
                if (idNum.isEmpty()) return false;
                IdNum = idNum;
                db.Execute(
                    QString("INSERT INTO PATIENT_DATA.%1 (HospNum, IdNum, AdmDate, DcrDate) "
                            "VALUES (?, ?, ?, ?)")
                        .arg(inPatient ? "tbpatient" : "tbOutPatient"),
                    {Patient.HospNum, IdNum, DateParameter(Patient.Confinement.AdmissionDate),
                     DateParameter(Patient.Confinement.DischargeDate)});
                // Each companion table gets a row with just the admission number, its other
                // columns left at their defaults. The history row is for in-patients only.
                QStringList companions = {"tbPatient2", "tbpatientInformant", "tbpatientGuarantor"};
                if (inPatient) companions << "tbpatientHistory";
                for (const QString& table : companions)
                    db.Execute(QString("INSERT INTO PATIENT_DATA.%1 (IdNum) VALUES (?)").arg(table),
                               {IdNum});
                return true;
            } catch (...) {
                // This message does not go through ReportFailure, so the chain is not marked here;
                // the false result does that below.
                platform::ui::message(DescribeException(std::current_exception()),
                                      platform::ui::Icon::Critical, platform::ui::Buttons::Ok,
                                      "WARNING");
                return false;
            }
        }();
        // Must come before Commit, which would otherwise not know of a failure that was only
        // returned.
        if (!written) SaveChain::MarkFailed();
        // Commit has the last word: a look-up that reported a failure inside the chain makes it
        // keep nothing even when written is true.
        saved = chain.Commit();
    }
    if (!saved) {
        // Nothing was kept, so neither number belongs to anything.
        Patient.HospNum = hospNumBefore;
        IdNum = idNumBefore;
    }
    return saved;
}

}  // namespace eclaims::modLocalDBData
