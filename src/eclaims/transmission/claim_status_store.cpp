/*
 * Turns one claim's answer into database rows: StoreClaimStatus opens the shared transaction, and
 * storeRows, run inside it, writes the status row first and then the details that belong to that
 * status. The status text selects at most one kind of detail by exact comparison, so a status that
 * matches no branch gets its status row alone. Every row carries the claim's ClaimSeriesLhio,
 * which ties the details to their status.
 */
#include "eclaims/transmission/claim_status_store.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/claimstatus.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

void storeRows(const ClaimInfo& c, const QString& asOf, const QString& asOfTime) {
    const QString& series = c.ClaimSeriesLhio;
    db::SaveClaimStatus(series, c.Status, asOf, asOfTime, c.ClaimDateReceived, c.ClaimDateRefile);
    if (c.Status == "IN PROCESS") {
        for (const ClaimProcessStep& s : c.Trail)
            db::SaveClaimProcess(series, s.ProcessStage, modUtils::EscapeQuote(s.ProcessDate));
    } else if (c.Status == "RETURN" && !c.Deficiencies.isEmpty()) {
        // Only the first deficiency is kept with the status.
        const ClaimDeficiency& d = c.Deficiencies.first();
        const QString deficiency = modUtils::EscapeQuote(d.Deficiency);
        // A deficiency without requirements still gets one row, with a null requirement, because
        // the loop below would then write nothing. Two requirements give two rows repeating the
        // same deficiency text.
        if (d.Requirements.isEmpty()) db::SaveClaimReturn(series, deficiency, QString());
        for (const ClaimRequirement& req : d.Requirements)
            db::SaveClaimReturn(series, deficiency, modUtils::EscapeQuote(req.Requirement));
    } else if (c.Status == "DENIED") {
        for (const ClaimDenialReason& reason : c.DenialReasons)
            db::SaveClaimDenial(series, modUtils::EscapeQuote(reason.Reason));
    } else if (c.Status == "WITH VOUCHER" || c.Status == "WITH CHEQUE" ||
               c.Status == "VOUCHERING") {
        // Name and total are repeated on each payee's row; without a payee no payment row is
        // written.
        const Person& p = c.Patient.Patient;
        const QString fullName =
            modUtils::BuildFullName(p.FirstName, p.MiddleName, p.LastName, p.Suffix);
        for (const ClaimPaymentPayee& payee : c.Payment.Payee)
            db::SaveClaimPayment(series, fullName, c.Payment.TotalClaimAmountPaid, payee.voucherNo,
                                 payee.VoucherDate, payee.CheckNo, payee.CheckDate,
                                 payee.CheckAmount, payee.ClaimAmount);
    }
}

}  // namespace

void StoreClaimStatus(const ClaimInfo& c, const QString& asOf, const QString& asOfTime) {
    // The status row and its details are one write transaction (a savepoint inside an
    // inquiry's), so that a crash never leaves a status with part of its details.
    db::SaveClaimStatusesTogether([&] { storeRows(c, asOf, asOfTime); });
}

}  // namespace eclaims
