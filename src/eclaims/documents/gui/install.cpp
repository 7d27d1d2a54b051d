#include "eclaims/documents/gui/install.h"

#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/frmClaimSummaryUpload.h"
#include "eclaims/documents/gui/frmImportEClaimsXML.h"
#include "eclaims/documents/gui/frmRequiredDocuments.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"

namespace eclaims {

void InstallDocumentsWindows() {
    SupportingDocumentsWindow.Install([](const SupportingDocumentsInput& in) {
        frmSupportingDocuments::Open(in);
        return NoWindowData{};
    });
    // The names its openers pass.
    RegisterWindow("frmSupportingDocuments", [](const QVariantMap& in) {
        SupportingDocumentsWindow.Open(
            {in.value("idNum").toString(), in.value("PPCode").toString(),
             in.value("PPDescription").toString(), in.value("HospNum").toString(),
             in.value("FromOtherProvider").toBool(), in.value("ViewOnly").toBool()});
        return QVariantMap{};
    });
    RequiredDocumentsWindow.Install([](const RequiredDocumentsInput& in) {
        frmRequiredDocuments::Open(in);
        return NoWindowData{};
    });
    RegisterWindow("frmRequiredDocuments", [](const QVariantMap& in) {
        RequiredDocumentsWindow.Open(
            {in.value("idNum").toString(), in.value("ClaimSeriesLhio").toString(),
             in.value("PatientName").toString(), in.value("ConfinementPeriod").toString()});
        return QVariantMap{};
    });
    ImportEClaimsXmlWindow.Install([](const NoWindowData&) {
        frmImportEClaimsXML::Open();
        return NoWindowData{};
    });
    RegisterWindow("frmImportEClaimsXML", [](const QVariantMap&) {
        ImportEClaimsXmlWindow.Open();
        return QVariantMap{};
    });
    ClaimSummaryUploadWindow.Install([](const NoWindowData&) {
        frmClaimSummaryUpload::Open();
        return NoWindowData{};
    });
    RegisterWindow("frmClaimSummaryUpload", [](const QVariantMap&) {
        ClaimSummaryUploadWindow.Open();
        return QVariantMap{};
    });
}

void UninstallDocumentsWindows() {
    SupportingDocumentsWindow.Uninstall();
    UnregisterWindow("frmSupportingDocuments");
    RequiredDocumentsWindow.Uninstall();
    UnregisterWindow("frmRequiredDocuments");
    ImportEClaimsXmlWindow.Uninstall();
    UnregisterWindow("frmImportEClaimsXML");
    ClaimSummaryUploadWindow.Uninstall();
    UnregisterWindow("frmClaimSummaryUpload");
}

}  // namespace eclaims
