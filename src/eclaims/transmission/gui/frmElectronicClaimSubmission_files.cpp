// "&Preview XML", "Export" and "Import": the claim document of the chosen claim (or of the
// chosen batch in batch mode) written for reading and opened, the migration file written and
// its folder opened, and the migration import window. The builder and the writers report
// their own failures and answer the empty text; nothing more happens then.

#include <QFileInfo>

#include "eclaims/common/window_registry.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

void frmElectronicClaimSubmission::cmdGenerate_Click() {
    const QString idNum = grdClaimList->TextMatrix(grdClaimList->Row(), kAdmission);
    const QString transmittal = grdBatchList->TextMatrix(grdBatchList->Row(), 1);
    if (idNum.isEmpty()) return;
    QString text;
    QString path;
    {
        WaitScope wait(*fraWait);
        const auto builder = NewClaimDocumentBuilder();
        builder->setIsXmlForPreview(true);
        text = IsBatchMode()
                   ? builder->GenerateEClaimsXmlByTransmittal(transmittal, qint16(MemberTypeCode()))
                   : builder->GenerateEClaimsXmlByClaim(idNum);
        path = builder->filePath();
    }
    if (!text.isEmpty()) platform::os::openWithDesktop(path);
}

void frmElectronicClaimSubmission::cmdMigrate_Click() {
    const QString idNum = grdClaimList->TextMatrix(grdClaimList->Row(), kAdmission);
    const QString transmittal = grdBatchList->TextMatrix(grdBatchList->Row(), 1);
    if (idNum.isEmpty()) return;
    QString text;
    QString path;
    {
        WaitScope wait(*fraWait);
        const auto builder = NewClaimDocumentBuilder();
        builder->setIsXmlForPreview(true);
        text = IsBatchMode()
                   ? builder->GenerateExportXmlByTransmittal(transmittal, qint16(MemberTypeCode()))
                   : builder->GenerateExportXmlByClaim(idNum);
        path = builder->filePath();
    }
    if (text.isEmpty()) return;
    platform::ui::information("Exported successfully!\r\nSaved to: " + path, "export Complete");
    platform::os::openWithDesktop(QFileInfo(path).absolutePath());
}

void frmElectronicClaimSubmission::cmdImport_Click() {
    OpenWindow("frmMigrate");
}

}  // namespace eclaims
