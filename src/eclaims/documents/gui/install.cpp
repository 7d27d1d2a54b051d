/*
 * Connects the documents windows to the typed slots through which other code opens them, and
 * disconnects them again. Windows that give nothing back are wrapped to return an empty
 * NoWindowData, which their slot's type requires. A slot added to the install function needs its
 * counterpart in the uninstall function.
 */
#include "eclaims/documents/gui/install.h"

#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/frmClaimSummaryUpload.h"
#include "eclaims/documents/gui/frmImportEClaimsXML.h"
#include "eclaims/documents/gui/frmPatientFiles.h"
#include "eclaims/documents/gui/frmRequiredDocuments.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"

namespace eclaims {

void InstallDocumentsWindows() {
    SupportingDocumentsWindow.Install([](const SupportingDocumentsInput& in) {
        frmSupportingDocuments::Open(in);
        return NoWindowData{};
    });
    // Needs no wrapper: the picker's own result, with the chosen path and name, goes straight back
    // to the caller.
    PatientFilesWindow.Install(&frmPatientFiles::Open);
    RequiredDocumentsWindow.Install([](const RequiredDocumentsInput& in) {
        frmRequiredDocuments::Open(in);
        return NoWindowData{};
    });
    ImportEClaimsXmlWindow.Install([](const NoWindowData&) {
        frmImportEClaimsXML::Open();
        return NoWindowData{};
    });
    ClaimSummaryUploadWindow.Install([](const NoWindowData&) {
        frmClaimSummaryUpload::Open();
        return NoWindowData{};
    });
}

void UninstallDocumentsWindows() {
    SupportingDocumentsWindow.Uninstall();
    PatientFilesWindow.Uninstall();
    RequiredDocumentsWindow.Uninstall();
    ImportEClaimsXmlWindow.Uninstall();
    ClaimSummaryUploadWindow.Uninstall();
}

}  // namespace eclaims
