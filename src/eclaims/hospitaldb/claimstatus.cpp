#include "eclaims/hospitaldb/claimstatus.h"

#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;
using platform::db::DbError;

namespace {

std::function<ClaimsInquiryReportFilter()>& inquiryFilter() {
    static std::function<ClaimsInquiryReportFilter()> source;
    return source;
}

void write(const QString& sql, const Params& params) {
    ChainedWrite([&] { Db().Execute(sql, params); });
}

// Stores a detail row unless one holds the same value in every column; test and insert are
// one statement.
void insertUnlessSame(const QString& table, const QStringList& columns, const Params& values) {
    QStringList marks, same;
    for (const QString& c : columns) {
        marks << "?";
        same << c + " = ?";
    }
    write(QString("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS "
                  "(SELECT 1 FROM %1 WHERE %4)")
              .arg(table, columns.join(", "), marks.join(", "), same.join(" AND ")),
          values + values);
}

}  // namespace

void SetClaimsInquiryReportFilter(std::function<ClaimsInquiryReportFilter()> source) {
    inquiryFilter() = std::move(source);
}

QString StatusReportUser() {
    if (const auto& source = inquiryFilter()) {
        const ClaimsInquiryReportFilter f = source();
        if (f.byUserID && f.bySubmissionUserID) return f.UserId;
    }
    return CurrentEmployeeCode();
}

void SaveClaimStatus(const QString& ClaimSeriesLhio, const QString& Status, const QString& AsOf,
                     const QString& AsOfTime, const QString& ClaimDateReceived,
                     const QString& ClaimDateRefile) {
    ChainedWrite([&] {
        Connection& db = Db();
        // The test for the series' row and its insert or update run as one unit.
        Connection::Transaction tx(db);
        const QString user = CurrentEmployeeCode();
        const int updated = db.Execute(
            "UPDATE MEDICARE.tbMedElectronicClaimStatus SET Status = ?, AsOf = ?, AsOfTime = ?, "
            "UserId = ?, ClaimDateReceived = ?, ClaimDateRefile = ? WHERE ClaimSeriesLhio = ?",
            {Status, AsOf, AsOfTime, user, ClaimDateReceived, ClaimDateRefile, ClaimSeriesLhio});
        if (updated == 0)
            db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaimStatus (ClaimSeriesLhio, Status, AsOf, "
                "AsOfTime, UserId, ClaimDateReceived, ClaimDateRefile) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {ClaimSeriesLhio, Status, AsOf, AsOfTime, user, ClaimDateReceived,
                 ClaimDateRefile});
        tx.commit();
    });
}

void SaveClaimProcess(const QString& ClaimSeriesLhio, const QString& ProcessStage,
                      const QString& ProcessDate) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Process",
                     {"ClaimSeriesLhio", "ProcessStage", "ProcessDate"},
                     {ClaimSeriesLhio, ProcessStage, ProcessDate});
}

void SaveClaimReturn(const QString& ClaimSeriesLhio, const QString& Deficiency,
                     const QString& Requirement) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Return",
                     {"ClaimSeriesLhio", "Deficiency", "Requirement"},
                     {ClaimSeriesLhio, Deficiency, Requirement});
}

void SaveClaimDenial(const QString& ClaimSeriesLhio, const QString& Reason) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Denied", {"ClaimSeriesLhio", "Reason"},
                     {ClaimSeriesLhio, Reason});
}

void SaveClaimPayment(const QString& ClaimSeriesLhio, const QString& ClaimPayeeName,
                      const QString& TotalClaimAmountPaid, const QString& VoucherNo,
                      const QString& VoucherDate, const QString& CheckNo, const QString& CheckDate,
                      const QString& CheckAmount, const QString& ClaimAmount) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Payment",
                     {"ClaimSeriesLhio", "ClaimPayeeName", "TotalClaimAmountPaid", "VoucherNo",
                      "VoucherDate", "CheckNo", "CheckDate", "CheckAmount", "ClaimAmount"},
                     {ClaimSeriesLhio, ClaimPayeeName, TotalClaimAmountPaid, VoucherNo, VoucherDate,
                      CheckNo, CheckDate, CheckAmount, ClaimAmount});
}

void DeleteRthReasons(const QString& ClaimSeriesLhio) {
    write("DELETE FROM MEDICARE.tbMedEClaimsRthReasons WHERE ClaimSeriesLhio = ?",
          {ClaimSeriesLhio});
}

void SaveRthReason(const QString& ClaimSeriesLhio, const QString& Deficiency,
                   const QString& Remarks) {
    write(
        "INSERT INTO MEDICARE.tbMedEClaimsRthReasons (ClaimSeriesLhio, Deficiency, Remarks) "
        "VALUES (?, ?, ?)",
        {ClaimSeriesLhio, modUtils::EscapeQuote(Deficiency), modUtils::EscapeQuote(Remarks)});
}

void ClearStatusReportDump() {
    ChainedWrite([&] {
        Db().Execute("DELETE FROM MEDICARE.tbMedEClaimsStatusReport_Dump WHERE UserId = ?",
                     {StatusReportUser()});
    });
}

bool InsertStatusReportClaim(const QString& ClaimSeriesLhio) {
    return ChainedWrite([&] {
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, UserId) "
            "VALUES (?, ?)",
            {ClaimSeriesLhio, StatusReportUser()});
    });
}

bool SaveStatusReportRow(const QString& ClaimSeriesLhio, const QString& MemberPin,
                         const QString& PatientName, const QString& ConfinementPeriod,
                         const QString& ClaimDateReceived, const QString& ClaimStatus,
                         const QString& VoucherNo, const QString& VoucherDate,
                         const QString& CheckNo, const QString& CheckDate,
                         const QString& CheckAmount, const QString& ClaimAmount,
                         const QString& TotalClaimAmountPaid, const QString& Remarks) {
    return ChainedWrite([&] {
        const QString user = StatusReportUser();
        if (ProgramSettings().IsProgramSettingExists(StatusReportDumpSwitch)) {
            Db().Execute(
                "UPDATE MEDICARE.tbMedEClaimsStatusReport_Dump SET MemberPin = ?, "
                "PatientName = ?, ConfinementPeriod = ?, ClaimDateReceived = ?, ClaimStatus = ?, "
                "VoucherNo = ?, VoucherDate = ?, CheckNo = ?, CheckDate = ?, CheckAmount = ?, "
                "ClaimAmount = ?, TotalClaimAmountPaid = ?, Remarks = ? "
                "WHERE ClaimSeriesLhio = ? AND UserId = ?",
                {MemberPin, PatientName, ConfinementPeriod, ClaimDateReceived, ClaimStatus,
                 VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount, ClaimAmount,
                 TotalClaimAmountPaid, Remarks, ClaimSeriesLhio, user});
        } else {
            Db().Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, MemberPin, "
                "PatientName, ConfinementPeriod, ClaimDateReceived, ClaimStatus, UserId, "
                "VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount, ClaimAmount, "
                "TotalClaimAmountPaid, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)",
                {ClaimSeriesLhio, MemberPin, PatientName, ConfinementPeriod, ClaimDateReceived,
                 ClaimStatus, user, VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount,
                 ClaimAmount, TotalClaimAmountPaid, Remarks});
        }
    });
}

QString GetLastStatusUpdate() {
    // The as-of day and time of every status row joined into one date and time; the newest.
    const QString when =
        QString("%1 || ' ' || %2").arg(DayOfTextSql("AsOf"), TimeOfTextSql("AsOfTime"));
    const QString newest = GetScalarValue(
        QString("SELECT %1 AS Value FROM MEDICARE.tbMedElectronicClaimStatus "
                "ORDER BY CASE WHEN %1 IS NULL THEN 1 ELSE 0 END, Value DESC LIMIT 1")
            .arg(when),
        {}, false, true);
    if (newest.isEmpty()) return QString(kNoStatusUpdate);
    return modUtils::NullToString(DateValue(newest), true);
}

ClaimStatusCounts GetClaimStatusCounts(const QString& Period, const QString& PatientType,
                                       const QString& DateValue, const QStringList& Filters,
                                       bool TotalOnly, const QString& DateBasis) {
    const ClaimStatusCounts failed{"", "", "", "", "", ""};
    return Guarded<ClaimStatusCounts>(
        [&] {
            ClaimStatusCounts counts{"0", "0", "0", "0", "0", "0"};
            if (Filters.size() < 2) throw DbError("Subscript out of range");

            const QString code = gEClaimsSettings.HospitalCode;
            const QString prefix = code.size() == 5 ? "0" + code : code;
            QStringList where = {ControlNumberPrefixSql("A.TransmissionControlNumber") + " = ?",
                                 "B.Status IS NOT NULL", "B.Status <> ?"};
            Params params = {prefix, QString("CLAIM SERIES NOT FOUND")};
            if (Filters[0] == "1") where << "C.isHemoProcedure = 1";
            if (Filters[1] == "1") where << "C.isChemoProcedure = 1";

            QString column;
            if (DateBasis == "TRD") column = "A.TransmissionDate";
            if (DateBasis == "DCR") column = "D.DcrDate";
            if (!column.isEmpty() && (Period == "D" || Period == "M" || Period == "Y")) {
                const QString day = DayParameter(DateValue);
                const int length = Period == "D" ? 10 : Period == "M" ? 7 : 4;
                where << QString("substr(%1, 1, %2) = ?").arg(DayOfTextSql(column)).arg(length);
                params << day.left(length);
            }
            if (PatientType == "I") where << IsDigitsSql("A.IdNum");
            if (PatientType == "O") where << "NOT " + IsDigitsSql("A.IdNum");

            const QString from =
                "FROM MEDICARE.tbMedElectronicClaims A "
                "LEFT JOIN MEDICARE.tbMedElectronicClaimStatus B "
                "ON B.ClaimSeriesLhio = A.ClaimSeriesLhio "
                "LEFT JOIN MEDICARE.tbMedConfinementInfo C ON C.IdNum = A.IdNum "
                "LEFT JOIN MEDICARE.tbMedPatient D ON D.IdNum = A.IdNum "
                "WHERE " +
                where.join(" AND ");
            Recordset rs =
                TotalOnly
                    ? Db().OpenClient("SELECT COUNT(A.ClaimSeriesLhio) AS Value " + from, params)
                    : Db().OpenClient("SELECT B.Status AS Status, COUNT(B.Status) AS Value " +
                                          from + " GROUP BY B.Status",
                                      params);
            if (rs.eof()) return counts;
            if (TotalOnly) {
                counts.InProcess = rs.text("Value");
                return counts;
            }
            for (; !rs.eof(); rs.moveNext()) {
                // The status words compare exactly, letter case and blanks included.
                const QString status = rs.text("Status");
                QString* field = status == "IN PROCESS"     ? &counts.InProcess
                                 : status == "RETURN"       ? &counts.Return
                                 : status == "DENIED"       ? &counts.Denied
                                 : status == "VOUCHERING"   ? &counts.Vouchering
                                 : status == "WITH VOUCHER" ? &counts.WithVoucher
                                 : status == "WITH CHEQUE"  ? &counts.WithCheque
                                                            : nullptr;
                if (field) *field = rs.text("Value");
            }
            return counts;
        },
        failed);
}

}  // namespace eclaims::modLocalDBData
