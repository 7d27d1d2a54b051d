/*
 * Moves claim form 2 data and doctor records between the hospital's tables and plain structs,
 * keyed by admission or doctor. Reads run under Guarded or LoadList and copy columns into a
 * struct; writes run under ChainedWrite, so they can join a caller's chain. Charges carry their
 * own insert-or-update flag from the read to the save. Consent is only ever updated, while
 * diagnoses and doctors' fee lines are deleted and then saved one by one, so the delete has to
 * come first.
 */
#include "eclaims/hospitaldb/claimforms.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;
using platform::db::DbError;

namespace {

// These names are spliced into the SELECT of GetActualCharges only. A new amount also needs its
// field read there, a value in chargeValues and a column in both statements of SaveActualCharges.
const char* const kAmountColumns[] = {"ActualRoomBoard", "MedRoomBoard", "HciDiscount",
                                      "ActualPfFee",     "BenefitPfFee", "PfDiscount",
                                      "DrugsOutside",    "LabOutside"};

// The eight amounts and four texts of a charges row, in the order the statements name them.
Params chargeValues(const ActualCharges& c) {
    // Values bind by position, so two swapped amounts would land in each other's columns without
    // an error. Note that the order differs from the struct's: MedRoomBoard comes before
    // HciDiscount, and BenefitPfFee before PfDiscount.
    return {c.ActualRoomBoard, c.MedRoomBoard, c.HciDiscount,  c.ActualPfFee,
            c.BenefitPfFee,    c.PfDiscount,   c.DrugsOutside, c.LabOutside,
            c.FirstIcdRvs,     c.SecondIcdRvs, c.PaidBy,       c.DocPaidBy};
}

// Takes its argument by value because QString::remove edits in place; "12-345" comes back as
// "12345" and the caller's text keeps its dash.
QString withoutDashes(QString s) {
    return s.remove('-');
}

}  // namespace

ActualCharges GetActualCharges(const QString& IdNum) {
    return Guarded<ActualCharges>([&] {
        QString amounts;
        // One arg call fills both places, giving "COALESCE(LabOutside, 0) AS LabOutside, ". The
        // alias keeps the column readable by its own name, and the trailing comma is what lets
        // FirstICDRvs follow directly in the statement.
        for (const char* c : kAmountColumns) amounts += QString("COALESCE(%1, 0) AS %1, ").arg(c);
        Recordset rs =
            Db().OpenClient(QString("SELECT %1FirstICDRvs, SecondIcdRvs, PaidBy, DocPaidBy "
                                    "FROM MEDICARE.tbMedActual WHERE IdNum = ?")
                                .arg(amounts),
                            {IdNum});
        ActualCharges c;
        // RowExists is still false here, so handing this result back to SaveActualCharges inserts
        // a row.
        if (rs.recordCount() == 0) return c;
        c.RowExists = true;
        c.ActualRoomBoard = rs.number("ActualRoomBoard");
        c.MedRoomBoard = rs.number("MedRoomBoard");
        c.HciDiscount = rs.number("HciDiscount");
        c.ActualPfFee = rs.number("ActualPfFee");
        c.BenefitPfFee = rs.number("BenefitPfFee");
        c.PfDiscount = rs.number("PfDiscount");
        c.DrugsOutside = rs.number("DrugsOutside");
        c.LabOutside = rs.number("LabOutside");
        c.FirstIcdRvs = ReadText(rs, "FirstICDRvs");
        c.SecondIcdRvs = ReadText(rs, "SecondIcdRvs");
        c.PaidBy = ReadText(rs, "PaidBy");
        c.DocPaidBy = ReadText(rs, "DocPaidBy");
        return c;
    });
}

void SaveActualCharges(const QString& HospNum, const QString& IdNum, const ActualCharges& Charges) {
    ChainedWrite([&] {
        const QDateTime now = platform::os::now();
        const QString user = CurrentEmployeeCode();
        // The flag is taken from the struct and the table is not checked. Charges is const, so the
        // flag stays false after an insert: read the charges again before saving the same
        // admission a second time.
        if (Charges.RowExists) {
            Params p = chargeValues(Charges);
            // Twelve charge values, these four and the key make the 17 parameters of the UPDATE.
            // IdNum must stay last, for the WHERE.
            p << QString("") << QString("") << now << user << IdNum;
            Db().Execute(
                "UPDATE MEDICARE.tbMedActual SET ActualRoomBoard = ?, MedRoomBoard = ?, "
                "HciDiscount = ?, ActualPfFee = ?, BenefitPfFee = ?, PfDiscount = ?, "
                "DrugsOutside = ?, LabOutside = ?, FirstICDRvs = ?, SecondIcdRvs = ?, "
                "PaidBy = ?, DocPaidBy = ?, PackageId = ?, PackageIdSecondary = ?, "
                "ComputedDate = ?, UserID = ? WHERE IdNum = ?",
                p);
        } else {
            // The insert puts both keys first, then the twelve charge values and the four closing
            // ones, 18 in all. HospNum is used only on this path; an update leaves the stored one
            // alone.
            Params p = {IdNum, HospNum};
            p << chargeValues(Charges) << QString("") << QString("") << now << user;
            Db().Execute(
                "INSERT INTO MEDICARE.tbMedActual (IdNum, HospNum, ActualRoomBoard, "
                "MedRoomBoard, HciDiscount, ActualPfFee, BenefitPfFee, PfDiscount, "
                "DrugsOutside, LabOutside, FirstICDRvs, SecondIcdRvs, PaidBy, DocPaidBy, "
                "PackageId, PackageIdSecondary, ComputedDate, UserID) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                p);
        }
    });
}

PatientConsent GetPatientConsent(const QString& IdNum) {
    return Guarded<PatientConsent>([&] {
        PatientConsent c;
        // Serves only the return for a missing row. When the row exists but its date is NULL, the
        // statement supplies the current time itself.
        c.AprDateSigned = modUtils::NullToString(platform::os::now());
        Recordset rs =
            Db().OpenClient(QString("SELECT COALESCE(AprDateSigned, %1) AS AprDateSigned, "
                                    "COALESCE(AprRelCode, '') AS AprRelCode, "
                                    "COALESCE(AprRelDesc, '') AS AprRelDesc, "
                                    "COALESCE(AprReasonCode, '') AS AprReasonCode, "
                                    "COALESCE(AprReasonDesc, '') AS AprReasonDesc, "
                                    "COALESCE(AprThumbmarkedBy, '') AS AprThumbmarkedBy, "
                                    "COALESCE(IsEmergency, 'N') AS IsEmergency "
                                    "FROM MEDICARE.tbMedPatient WHERE IdNum = ?")
                                .arg(Connection::NowSql()),
                            {IdNum});
        // IsEmergency tells the two cases apart: a row holding NULL reads as "N", while a missing
        // row leaves the field empty.
        if (rs.recordCount() == 0) return c;
        c.AprDateSigned = DirectDateText(rs, "AprDateSigned");
        c.AprRelCode = rs.text("AprRelCode");
        c.AprRelDesc = rs.text("AprRelDesc");
        c.AprReasonCode = rs.text("AprReasonCode");
        c.AprReasonDesc = rs.text("AprReasonDesc");
        c.AprThumbmarkedBy = rs.text("AprThumbmarkedBy");
        c.IsEmergency = rs.text("IsEmergency");
        return c;
    });
}

bool HasClaimRow(const QString& IdNum) {
    return Guarded<bool>([&] {
        return !Db().OpenClient("SELECT 1 FROM MEDICARE.tbMedPatient WHERE IdNum = ? LIMIT 1",
                                {IdNum})
                    .eof();
    });
}

void SavePatientConsent(const QString& IdNum, const PatientConsent& Consent) {
    ChainedWrite([&] {
        // Without a claim row this matches nothing and still counts as done, since the number of
        // updated rows is not looked at. HasClaimRow is the way to find out beforehand.
        Db().Execute(
            "UPDATE MEDICARE.tbMedPatient SET AprDateSigned = ?, AprRelCode = ?, "
            "AprRelDesc = ?, AprReasonCode = ?, AprReasonDesc = ?, AprThumbmarkedBy = ?, "
            "IsEmergency = ? WHERE IdNum = ?",
            {DateParameter(Consent.AprDateSigned), Consent.AprRelCode, Consent.AprRelDesc,
             Consent.AprReasonCode, Consent.AprReasonDesc, Consent.AprThumbmarkedBy,
             Consent.IsEmergency, IdNum});
    });
}

QList<Diagnosis> GetDiagnoses(const QString& IdNum) {
    return LoadList<Diagnosis>(
        "SELECT DiagID, ICDCode, Diagnosis, RVSCode, RelatedOperation, DateOfOperation, "
        "Laterality FROM MEDICARE.tbMedDiagnosis WHERE IdNum = ? ORDER BY DiagID",
        {IdNum}, [](const Recordset& rs) {
            Diagnosis d;
            d.DiagId = ReadInt16(rs, "DiagID");
            d.IcdCode = ReadText(rs, "ICDCode");
            d.DiagnosisText = ReadText(rs, "Diagnosis");
            d.RvsCode = ReadText(rs, "RVSCode");
            d.RelatedOperation = ReadText(rs, "RelatedOperation");
            // The data entry saves its lines back over the stored ones, so a line without an
            // operation date must not empty the whole list: NULL reads as no date.
            d.DateOfOperation =
                rs.isNull("DateOfOperation") ? QString("") : DirectDateText(rs, "DateOfOperation");
            d.Laterality = ReadText(rs, "Laterality");
            return d;
        });
}

void DeleteDiagnoses(const QString& IdNum) {
    ChainedWrite(
        [&] { Db().Execute("DELETE FROM MEDICARE.tbMedDiagnosis WHERE IdNum = ?", {IdNum}); });
}

// A plain insert with no test for a line already stored under this DiagID, so call DeleteDiagnoses
// first when replacing lines. Six of the arguments are texts the compiler cannot tell apart: each
// description comes before its code, the reverse of the order GetDiagnoses selects them in.
void SaveDiagnosis(const QString& IdNum, qint16 DiagID, const QString& Diagnosis,
                   const QString& ICDCode, const QString& RelatedOperation, const QString& RVSCode,
                   const QString& DateOfOperation, const QString& Laterality) {
    ChainedWrite([&] {
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedDiagnosis (IdNum, DiagID, Diagnosis, ICDCode, "
            "RelatedOperation, RVSCode, DateOfOperation, Laterality) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {IdNum, DiagID, Diagnosis, ICDCode, RelatedOperation, RVSCode, DateOfOperation,
             Laterality});
    });
}

QList<DoctorFee> GetDoctorFees(const QString& IdNum, const QString& DoctorType) {
    return Guarded<QList<DoctorFee>>([&] {
        // DoctorType goes to the procedure unchecked, unlike the Kind number in SaveDoctor. The
        // column names read below are those of the procedure's result set.
        return ReadList<DoctorFee>(
            Db().CallProcedure("Medicare..Medic_DoctorInfo", {IdNum, DoctorType}),
            [](const Recordset& rs) {
                DoctorFee f;
                f.DocCode = ReadText(rs, "DocCode");
                f.DoctorName = ReadText(rs, "DoctorName");
                f.ServicePerformed = ReadText(rs, "ServicePerformed");
                f.DatePerformed = ReadDateText(rs, "DatePerformed");
                // The amounts stay text, the form SaveDoctor takes them in, so this code never
                // passes them through a double.
                f.ActualPf = rs.text("ActualPf");
                f.DiscountPf = "0";
                f.MedicarePF = rs.text("MedicarePF");
                f.PatientPf = rs.text("PatientPf");
                f.TinNumber = ReadText(rs, "TinNumber");
                f.PHICNumber = ReadText(rs, "PHICNumber");
                f.DocCount = ReadInt16(rs, "DocCount");
                return f;
            });
    });
}

// The condition names no kind of doctor, so lines of every kind go at once. Lines of kinds the
// user did not touch must be saved again too.
void DeleteDoctors(const QString& IdNum) {
    ChainedWrite(
        [&] { Db().Execute("DELETE FROM MEDICARE.tbMedDoctors WHERE IdNum = ?", {IdNum}); });
}

void SaveDoctor(const QString& IdNum, const QString& DocCode, const QString& ServicePerformed,
                const QString& DateSigned, const QString& ActualPf, const QString& DiscountPf,
                const QString& MedicarePF, const QString& PatientPf, const QString& RowNumber,
                qint16 Kind) {
    (void)DiscountPf;  // accepted from the entry grid; the savers take no discount
    ChainedWrite([&] {
        // The order is the numbering of Kind: kind 2 takes element 1, the surgeon's saver. A new
        // saver belongs at the end, with the range check below raised to match.
        static const char* const kSavers[] = {
            "Medicare..Medic_SavePhysicianInfo",    "Medicare..Medic_SaveSurgeonInfo",
            "Medicare..Medic_SaveCardiologistInfo", "Medicare..Medic_SaveAnesthesiologistInfo",
            "Medicare..Medic_SaveObstetricianInfo", "Medicare..Medic_SavePediatricianInfo"};
        // Must come before the lookup, since kind 0 would index element -1. Throwing inside
        // ChainedWrite makes a wrong kind fail the same way as a failed statement.
        if (Kind < 1 || Kind > 6)
            throw DbError(QString("There is no doctor saver of kind %1.").arg(Kind));
        Db().CallProcedure(kSavers[Kind - 1], {IdNum, DocCode, ServicePerformed, DateSigned,
                                               ActualPf, MedicarePF, PatientPf, RowNumber});
    });
}

QStringList GetAccreditedDoctorCodes(const QString& IdNum) {
    return Guarded<QStringList>([&] {
        // The inner join drops doctors who have no entry in the build file. Nothing removes
        // duplicates, so a doctor stored on two lines of the admission is listed twice.
        const QList<QString> codes = ReadList<QString>(
            Db().OpenClient("SELECT d.DocCode AS Value FROM MEDICARE.tbMedDoctors d "
                            "JOIN BUILD_FILE.tbCoDoctor c ON c.DoctorID = d.DocCode "
                            "WHERE d.IdNum = ? AND c.PhilHealthNum IS NOT NULL "
                            "AND c.PhilHealthNum <> ''",
                            {IdNum}),
            [](const Recordset& rs) { return rs.text("Value"); });
        QStringList out(codes.begin(), codes.end());
        // Two codes give three elements, so the count of codes is the size less one, except for an
        // empty list, which gets no spare.
        if (!out.isEmpty()) out << QString("");  // the spare element the caller leaves alone
        return out;
    });
}

// A failed read falls back to the same "" as an unknown doctor, so the result alone does not tell
// the two apart.
QString GetDoctorPhilHealthNum(const QString& DoctorID) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(
                "SELECT REPLACE(PhilHealthNum, '-', '') AS Value FROM BUILD_FILE.tbCoDoctor "
                "WHERE DoctorID = ?",
                {DoctorID});
            return rs.recordCount() == 0 ? QString("") : ReadText(rs, "Value");
        },
        QString(""));
}

QList<DoctorInfo> SearchDoctors(const QString& LastName) {
    QString sql =
        "SELECT DoctorID, LastName, FirstName, MiddleName, TaxNumber, PhilHealthNum, Birthday "
        "FROM BUILD_FILE.tbCoDoctor WHERE Status = ?";
    Params params = {QString("A")};
    // The condition and its parameter are added together to keep the marks and values in step.
    // "San" is bound as "San%", which finds "Santos".
    if (!LastName.isEmpty()) {
        sql += " AND LastName LIKE ?";
        params << LastName + "%";
    }
    // LIMIT has to follow the last condition. There is no ORDER BY, so when more doctors match
    // than the limit allows, the database decides which ones are returned; a longer name narrows
    // the search.
    sql += QString(" LIMIT %1").arg(kDoctorSearchLimit);
    return LoadList<DoctorInfo>(sql, params, [](const Recordset& rs) {
        DoctorInfo d;
        d.DoctorId = ReadText(rs, "DoctorID");
        d.Doctor.LastName = ReadText(rs, "LastName");
        d.Doctor.FirstName = ReadText(rs, "FirstName");
        d.Doctor.MiddleName = ReadText(rs, "MiddleName");
        d.Doctor.BirthDate = ReadDateText(rs, "Birthday");
        // Dashes are taken out of the result only; the stored numbers keep theirs.
        d.TaxNumber = withoutDashes(ReadText(rs, "TaxNumber"));
        d.PhilHealthNum = withoutDashes(ReadText(rs, "PhilHealthNum"));
        return d;
    });
}

// Dashes may be stored, because SearchDoctors and GetDoctorPhilHealthNum both remove them on
// reading. An unknown DoctorID changes no row and raises no error here.
void UpdateDoctorPhilHealthNum(const QString& DoctorID, const QString& PhilHealthNum) {
    ChainedWrite([&] {
        Db().Execute("UPDATE BUILD_FILE.tbCoDoctor SET PhilHealthNum = ? WHERE DoctorID = ?",
                     {PhilHealthNum, DoctorID});
    });
}

}  // namespace eclaims::modLocalDBData
