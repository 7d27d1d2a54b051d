#pragma once
// The insurer's claim status answers as the hospital keeps them (database MEDICARE): one status
// row per claim series, overwritten by the newest answer, and its details, which only grow
// (process trail, deficiencies of a returned claim, denial reasons, payments); the
// return-to-hospital reasons of a claim; the scratch rows from which the claim status reports
// are printed; and the dashboard's counts of this hospital's claims by status.
//
// Values are stored as passed (the claims inquiry has already replaced apostrophes in the
// report's names and remarks), except the return-to-hospital reasons, which keep apostrophes
// as grave accents.

#include <QString>
#include <QStringList>
#include <functional>

namespace eclaims {

// Counts of this hospital's claims by status, as decimal texts ("0" when none). A total count
// goes into InProcess.
struct ClaimStatusCounts {
    QString InProcess;
    QString Return;
    QString Denied;
    QString Vouchering;
    QString WithVoucher;
    QString WithCheque;
    bool operator==(const ClaimStatusCounts&) const = default;
};

// The claims inquiry's filter on whose status report it prints: the user id typed in it, used
// when both its user-id and its submission-user filters are set.
struct ClaimsInquiryReportFilter {
    bool byUserID = false;
    bool bySubmissionUserID = false;
    QString UserId;
};

namespace modLocalDBData {

// While the claims inquiry is open it hands over how to read its filter; an empty function
// (the inquiry closed) leaves the report rows to the current user.
void SetClaimsInquiryReportFilter(std::function<ClaimsInquiryReportFilter()> source);
// Whose scratch rows the status report procedures read and write: the inquiry's typed user id
// under both its filters, else the current user's EmployeeCode.
QString StatusReportUser();

// Inserts the series' status row, or overwrites every column of it (the user included).
void SaveClaimStatus(const QString& ClaimSeriesLhio, const QString& Status, const QString& AsOf,
                     const QString& AsOfTime, const QString& ClaimDateReceived,
                     const QString& ClaimDateRefile);
// Each stores its row only when no row holds the same values in every column.
void SaveClaimProcess(const QString& ClaimSeriesLhio, const QString& ProcessStage,
                      const QString& ProcessDate);
void SaveClaimReturn(const QString& ClaimSeriesLhio, const QString& Deficiency,
                     const QString& Requirement);
void SaveClaimDenial(const QString& ClaimSeriesLhio, const QString& Reason);
void SaveClaimPayment(const QString& ClaimSeriesLhio, const QString& ClaimPayeeName,
                      const QString& TotalClaimAmountPaid, const QString& VoucherNo,
                      const QString& VoucherDate, const QString& CheckNo, const QString& CheckDate,
                      const QString& CheckAmount, const QString& ClaimAmount);

// Runs `saves` (the status saves above of one inquiry) as they run without it: each save
// stands or fails on its own, its failure shown and the next one made. Their rows only reach
// the disk together, in one commit at the end instead of one per row. False when that commit
// failed (shown): the rows of `saves` are then not kept. When no write can be begun, `saves`
// runs with each row committed on its own.
bool SaveClaimStatusesTogether(const std::function<void()>& saves);

// The return-to-hospital reasons of a series, replaced as a whole by the claim details window:
// delete, then one save per reason.
void DeleteRthReasons(const QString& ClaimSeriesLhio);
void SaveRthReason(const QString& ClaimSeriesLhio, const QString& Deficiency,
                   const QString& Remarks);

// The report user's scratch rows.
void ClearStatusReportDump();
bool InsertStatusReportClaim(const QString& ClaimSeriesLhio);
// Under StatusReportDumpSwitch fills the series' row of the report user (True also when there
// is none); without it adds a full row. True when the statement ran.
bool SaveStatusReportRow(const QString& ClaimSeriesLhio, const QString& MemberPin,
                         const QString& PatientName, const QString& ConfinementPeriod,
                         const QString& ClaimDateReceived, const QString& ClaimStatus,
                         const QString& VoucherNo, const QString& VoucherDate,
                         const QString& CheckNo, const QString& CheckDate,
                         const QString& CheckAmount, const QString& ClaimAmount,
                         const QString& TotalClaimAmountPaid, const QString& Remarks);

// When statuses were last brought up to date: the newest stored as-of date and time
// ("MM/dd/yyyy HH:mm:ss"), or "01/01/1900 00:00:00.00" when there is none. The stored texts
// may be in any layout the answers came in; one that is not a date fails the read (shown).
inline constexpr const char* kNoStatusUpdate = "01/01/1900 00:00:00.00";
QString GetLastStatusUpdate();

// The dashboard's counts of this hospital's claims with a stored status (other than "CLAIM
// SERIES NOT FOUND"). Period "D", "M" or "Y" compares DateValue's day, month or year with the
// transmission date (DateBasis "TRD") or the discharge date ("DCR"); PatientType "I" counts
// in-patients, "O" out-patients; Filters[0] "1" only hemodialysis claims, Filters[1] "1" only
// chemotherapy ones. By status, or with TotalOnly the total in InProcess. After a failure every
// field is "", also when a date under the date condition is not a date (shown).
ClaimStatusCounts GetClaimStatusCounts(const QString& Period, const QString& PatientType,
                                       const QString& DateValue, const QStringList& Filters,
                                       bool TotalOnly, const QString& DateBasis);

// While one is alive, the counts above read the claims once for each date basis and filters
// and answer every patient type, day and total from that one read (a refresh asks for the
// counts by status and then for the in-patient and out-patient totals of the same rows).
class SharedClaimStatusRead {
  public:
    SharedClaimStatusRead();
    ~SharedClaimStatusRead();
    SharedClaimStatusRead(const SharedClaimStatusRead&) = delete;
    SharedClaimStatusRead& operator=(const SharedClaimStatusRead&) = delete;
};

}  // namespace modLocalDBData
}  // namespace eclaims
