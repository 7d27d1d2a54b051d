// "&Submit": the selection, the required documents, the hospital identity and the online
// check; then the claim document, its upload, a receipt row per claim sent, the insurer's claim
// map and, for each claim the map names, its transmitted-claim row with the claim series.
// Nothing is rolled back: each row is written the moment its values are known.

#include <algorithm>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/transmission/claim_series.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

constexpr const char* kCrLf = "\r\n";

bool askToProceed(const QString& text) {
    return platform::ui::message(text, platform::ui::Icon::Exclamation,
                                 platform::ui::Buttons::YesNo) == platform::ui::Answer::Yes;
}

bool switchOn(const char* id) {
    return ProgramSettings().IsProgramSettingExists(id);
}

}  // namespace

QString frmElectronicClaimSubmission::GetMissingDocuments(const QString& IdNum) {
    const QList<SupportingDocumentRecord> documents =
        db::GetSupportingDocuments(IdNum, false, false, QString(""));
    const QStringList codes = db::GetDocumentCodesToValidate(false);
    QString lines;
    int n = 0;
    for (const QString& code : codes) {
        const bool present = std::any_of(documents.begin(), documents.end(),
                                         [&](const auto& d) { return d.DocumentCode == code; });
        if (!present) lines += "[" + QString::number(++n) + "] " + code + kCrLf;
    }
    return lines;
}

QString frmElectronicClaimSubmission::GetMissingDocumentsOfSelectedClaim() const {
    return GetMissingDocuments(grdClaimList->CurrentText(kAdmission));
}

void frmElectronicClaimSubmission::cmdSubmit_Click() {
    const bool batch = IsBatchMode();
    const QString idNum = grdClaimList->CurrentText(kAdmission);
    const QString transmittal = grdBatchList->CurrentText(1);
    const int lastClaimRow = grdClaimList->Rows() - 2;

    // 1. The selection.
    if (!batch) {
        if (idNum.isEmpty()) return;
        if (!db::HasTransmittalNumber(idNum)) {
            platform::ui::information(
                QString("Selected patient was recently deleted on PhilHealth Transmitted List! ") +
                kCrLf + "Please re-Transmit on PhilHealth Module.");
            return;
        }
    } else if (transmittal.isEmpty()) {
        return;
    }

    // 2. The required documents.
    if (switchOn(RequiredDocumentsCheckSwitch)) {
        const QString ask = QString("Some documents are missing. Would you like to proceed?");
        if (!batch) {
            const QString missing = GetMissingDocumentsOfSelectedClaim();
            if (!missing.isEmpty() && !askToProceed(ask + kCrLf + missing)) return;
        } else {
            for (int r = 1; r <= lastClaimRow; ++r) {
                const QString missing =
                    GetMissingDocuments(grdClaimList->TextMatrix(r, kAdmission));
                if (missing.isEmpty()) continue;
                if (!askToProceed("Patient " + grdClaimList->TextMatrix(r, kPatientName) + kCrLf +
                                  ask + kCrLf + missing))
                    return;
            }
        }
    }

    // 3. The hospital identity.
    if (switchOn(SubmitVerificationSwitch) &&
        !SubmissionVerificationPrompt.Open(batch ? transmittal : idNum))
        return;

    // 4. The online check, behind the wait frame.
    if (!modUtils::PassesOnlineCheck({[this] { ShowWaitFrame(); }, [this] { HideWaitFrame(); }}))
        return;

    // 5. to 10., behind the wait frame however the run ends.
    WaitScope wait(*fraWait);
    QString text;
    {
        const auto builder = NewClaimDocumentBuilder();
        builder->setIsXmlForPreview(false);
        text = batch
                   ? builder->GenerateEClaimsXmlByTransmittal(transmittal, qint16(MemberTypeCode()))
                   : builder->GenerateEClaimsXmlByClaim(idNum);
    }
    // A failed generation has been reported by the builder; the empty text goes on, and the
    // insurer's refusal is reported in turn.
    const ElectronicReceipt receipt = ServiceFacade().EClaimsUpload(text);
    if (receipt.ReceiptTicketNumber.isEmpty()) return;

    QStringList sent;
    if (batch) {
        for (int r = 1; r <= lastClaimRow; ++r) sent << grdClaimList->TextMatrix(r, kAdmission);
    } else {
        sent << idNum;
    }
    for (const QString& claim : sent) {
        db::SaveClaimReceipt(claim, receipt.xml);
        db::SaveUserLog(db::kLogSubmission, claim + " : ERECEIPT");
    }

    const UploadedClaimsMap map = ServiceFacade().GetUploadedClaimsMap(receipt.ReceiptTicketNumber);
    // Not mapped yet (no claim number in the first mapping): the receipts stay, and the series
    // are fetched later with the mapping button.
    QStringList rowsClaims;
    for (int r = 1; r <= lastClaimRow; ++r) rowsClaims << grdClaimList->TextMatrix(r, kAdmission);
    StoreClaimSeries(receipt, map, rowsClaims, [this](int index, const QString& series) {
        const int r = index + 1;
        grdClaimList->setTextMatrix(r, kClaimSeries, series);
        UpdateClaimCounters();
        // The claim sent becomes current, with its receipt shown as choosing it shows it.
        grdClaimList->chooseRow(r);
        cmdGenerate->setEnabled(false);
        cmdSubmit->setEnabled(false);
    });
}

}  // namespace eclaims
