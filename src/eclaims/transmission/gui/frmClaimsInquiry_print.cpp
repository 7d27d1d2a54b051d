// "&Print": one status-report dump row per inquired claim, then the host's report, chosen by
// the window's filter and switches.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/transmission/gui/frmClaimsInquiry.h"

namespace eclaims {

namespace db = modLocalDBData;

// The status is compared by its exact text, and one without a branch here gives an empty string. A
// trail step is written as its date, " : " and its stage.
QString frmClaimsInquiry::ReportRemarks(const ClaimInfo& c) {
    QString remarks;
    if (c.Status == "DENIED") {
        for (const ClaimDenialReason& r : c.DenialReasons) remarks += r.Reason + "\r\n";
    } else if (c.Status == "RETURN") {
        // Just the first deficiency is written, followed by its requirements: with two
        // requirements that makes three lines. The test is needed because first() may not be
        // called on an empty list.
        if (!c.Deficiencies.isEmpty()) {
            const ClaimDeficiency& d = c.Deficiencies.first();
            remarks += d.Deficiency + "\r\n";
            for (const ClaimRequirement& r : d.Requirements) remarks += r.Requirement + "\r\n";
        }
    } else if (c.Status == "IN PROCESS") {
        for (const ClaimProcessStep& s : c.Trail)
            remarks += s.ProcessDate + " : " + s.ProcessStage + "\r\n";
    }
    return remarks;
}

// The rows are written before the report opens, and a row that cannot be saved ends the loop and
// keeps the report from opening. With no inquired claims the loop does not run, written stays true
// and the report opens all the same.
void frmClaimsInquiry::cmdPrint_Click() {
    const bool dump = ProgramSettings().IsProgramSettingExists(StatusReportDumpSwitch);
    bool written = true;
    for (const ClaimInfo& c : InquiredClaims) {
        const Person& p = c.Patient.Patient;
        const bool payment =
            c.Status == "WITH VOUCHER" || c.Status == "WITH CHEQUE" || c.Status == "VOUCHERING";
        // For the three payment statuses the first payee fills the voucher, cheque and amount
        // columns. Another status, or an empty payee list, takes a default payee instead, so
        // first() is not called on an empty list.
        const ClaimPaymentPayee payee =
            payment && !c.Payment.Payee.isEmpty() ? c.Payment.Payee.first() : ClaimPaymentPayee{};
        written = db::SaveStatusReportRow(
            c.ClaimSeriesLhio, c.Pin,
            modUtils::EscapeQuote(
                modUtils::BuildFullName(p.FirstName, p.MiddleName, p.LastName, p.Suffix)),
            c.Patient.Confinement.AdmissionDate + "-" + c.Patient.Confinement.DischargeDate,
            c.ClaimDateReceived, c.Status, payee.voucherNo, payee.VoucherDate, payee.CheckNo,
            payee.CheckDate, payee.CheckAmount, payee.ClaimAmount,
            payment ? c.Payment.TotalClaimAmountPaid : QString(),
            modUtils::EscapeQuote(ReportRemarks(c)));
        if (!written) break;
    }
    if (written) {
        const QString employee = requireHost(gQueltaUser).EmployeeCode();
        const QString from = dtpAdmDate->date().toString("MM/dd/yyyy");
        const QString to = dtpDcrDate->date().toString("MM/dd/yyyy");
        const QString hospital = gEClaimsSettings.HospitalName;
        QString file = "CLAIMSSTATUS.rpt";
        QStringList values;
        // The order of these tests decides the report: with the detailed box ticked and both date
        // flags set, the detailed report wins even when the user filter is on too.
        if (chkPFDetailed->isChecked() && SubmitDateRange && BySubmissionDate) {
            file = "CLAIMSSTATUSPFDETAILED.rpt";
            values = {hospital, employee, from, to, "True"};
        } else if (bySubmissionUserID && byUserID) {
            file = "CLAIMSSTATUSBYUSERID.rpt";
            values = {hospital, txtUserId->text(), from, to};
        } else if (SubmitDateRange && BySubmissionDate) {
            values = {hospital, employee, from, to};
        } else {
            values = {hospital, employee, employee, employee};
        }
        // Two empty arguments go before the values, so four values make six arguments and the
        // detailed report's five make seven.
        QStringList arguments{QString(), QString()};
        arguments += values;
        requireHost(gQueltaClass).OpenMainReport(file, arguments);
    }
    // This also runs after a failed row, so without the switch no partly written set of rows stays
    // behind.
    if (!dump) db::ClearStatusReportDump();
}

}  // namespace eclaims
