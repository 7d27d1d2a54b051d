// "&Preview XML", "Export" and "Import": the claim document of the chosen claim (or of the
// chosen batch in batch mode) written for reading and opened, the migration file written and
// its folder opened, and the migration import window. The builder and the writers report
// their own failures and answer the empty text; nothing more happens then.

#include <QFileInfo>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

bool frmElectronicClaimSubmission::GenerateSelected(bool exportFile, QString& path) {
    const QString idNum = grdClaimList->CurrentText(kAdmission);
    const QString transmittal = grdBatchList->CurrentText(1);
    // With no claim row current nothing is selected: a caption is never taken for a claim.
    if (idNum.isEmpty()) {
        platform::ui::information("Please select a claim.");
        return false;
    }
    WaitScope wait(*fraWait);
    const auto builder = NewClaimDocumentBuilder();
    builder->setIsXmlForPreview(true);
    const qint16 memberType = qint16(MemberTypeCode());
    QString text;
    if (exportFile)
        text = IsBatchMode() ? builder->GenerateExportXmlByTransmittal(transmittal, memberType)
                             : builder->GenerateExportXmlByClaim(idNum);
    else
        text = IsBatchMode() ? builder->GenerateEClaimsXmlByTransmittal(transmittal, memberType)
                             : builder->GenerateEClaimsXmlByClaim(idNum);
    path = builder->filePath();
    return !text.isEmpty();
}

void frmElectronicClaimSubmission::cmdGenerate_Click() {
    QString path;
    if (GenerateSelected(false, path)) platform::os::openWithDesktop(path);
}

void frmElectronicClaimSubmission::cmdMigrate_Click() {
    QString path;
    if (!GenerateSelected(true, path)) return;
    platform::ui::information("Exported successfully!\r\nSaved to: " + path, "export Complete");
    platform::os::openWithDesktop(QFileInfo(path).absolutePath());
}

void frmElectronicClaimSubmission::cmdImport_Click() {
    MigrateWindow.Open();
}

}  // namespace eclaims
