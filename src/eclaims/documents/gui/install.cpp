#include "eclaims/documents/gui/install.h"

#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/frmPatientFiles.h"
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
    PatientFilesWindow.Install(&frmPatientFiles::Open);
}

void UninstallDocumentsWindows() {
    SupportingDocumentsWindow.Uninstall();
    UnregisterWindow("frmSupportingDocuments");
    PatientFilesWindow.Uninstall();
}

}  // namespace eclaims
