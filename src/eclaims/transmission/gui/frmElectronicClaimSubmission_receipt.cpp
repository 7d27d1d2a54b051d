// The receipt frame and "Get Uploaded Claim Series Lhio": the stored receipt of the chosen
// claim as text, and the claim series of a claim whose receipt was stored before the insurer
// had mapped it.

#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/window_common.h"

namespace eclaims {

namespace db = modLocalDBData;

void frmElectronicClaimSubmission::ShowReceipt(const QString& IdNum, bool FromClaims) {
    CurrentReceipt_ = db::GetStoredClaimResponse(IdNum, FromClaims);
    DisplayReceipt(CurrentReceipt_);
}

void frmElectronicClaimSubmission::DisplayReceipt(const ElectronicReceipt& receipt) {
    setReceiptText(eclaims::ReceiptText(receipt, grdClaimList->CurrentText(kClaimSeries)));
}

bool frmElectronicClaimSubmission::StoreMappedSeries(const QString& IdNum, const QString& series) {
    // One write transaction: the check for a transmitted-claim row and its insert hold the lock
    // together, so two workstations mapping the claim never both insert it, and a crash leaves
    // the row with its documents' mark or neither. A refused insert still keeps the series
    // update before it.
    bool stored = false;
    const bool kept = db::StoreTogether([&] {
        db::UpdateClaimSeries(IdNum, series);
        if (!db::GetClaimSeriesOfAdmission(IdNum).isEmpty()) {
            stored = true;
            return true;
        }
        // No transmitted-claim row yet: it is made from the stored receipt.
        const ElectronicReceipt r = db::GetStoredClaimResponse(IdNum, false);
        if (!db::SaveTransmittedClaim(IdNum, r.HospitalTransmittalNo, r.TransmissionControlNumber,
                                      r.TransmissionDate, r.TransmissionTime, r.ReceiptTicketNumber,
                                      series, r.xml))
            return true;
        db::MarkDocumentsSubmitted(IdNum, false);
        stored = true;
        return true;
    });
    return kept && stored;
}

void frmElectronicClaimSubmission::cmdClaimMapping_Click() {
    WaitScope wait(*fraWait);
    const int row = grdClaimList->Row();
    const QString idNum = grdClaimList->CurrentText(kAdmission);
    if (idNum.isEmpty()) return;
    const UploadedClaimsMap map =
        ServiceFacade().GetUploadedClaimsMap(CurrentReceipt_.ReceiptTicketNumber);
    if (map.Mapping.isEmpty()) return;
    // Not mapped yet: the button stays for a later try.
    if (map.Mapping[0].ClaimNumber.isEmpty()) return;
    for (const UploadedClaimMapping& mapping : map.Mapping) {
        if (!ClaimNumberNames(mapping.ClaimNumber, idNum)) continue;
        // A refused store leaves the claim pending, its row without a series and the button
        // enabled, as the database holds it.
        if (!StoreMappedSeries(idNum, mapping.ClaimSeriesLhio)) continue;
        grdClaimList->setTextMatrix(row, kClaimSeries, mapping.ClaimSeriesLhio);
        UpdateClaimCounters();
        // The mapped claim stays current, its receipt shown as choosing it shows it.
        grdClaimList->chooseRow(row);
        cmdClaimMapping->setEnabled(false);
    }
}

}  // namespace eclaims
