#include "eclaims/shell/gui/install.h"

#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/gui/install.h"
#include "eclaims/dataentry/gui/install.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/shell.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/gui/install.h"

namespace eclaims {

void InstallShellWindows() {
    MainWindow.Install([](const NoWindowData&) {
        frmEClaims::Open();
        return NoWindowData{};
    });
    SettingsWindow.Install([](const NoWindowData&) {
        OpenSettingsWindow();
        return NoWindowData{};
    });
}

void InstallModuleWindows() {
    InstallWebServiceWindows();
    InstallClaimDocumentWindows();
    InstallDataEntryWindows();
    InstallShellWindows();
    InstallClaimDocumentBuilder();
}

void UninstallModuleWindows() {
    UninstallWebServiceWindows();
    UninstallClaimDocumentWindows();
    UninstallDataEntryWindows();
    SetClaimDocumentBuilderFactory({});
    MainWindow.Uninstall();
    SettingsWindow.Uninstall();
}

}  // namespace eclaims
