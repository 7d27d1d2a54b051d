/*
 * Connects the program's window openers to the windows that serve them, and disconnects them
 * again. InstallModuleWindows goes through the subsystems, the submission prompt, the shell's own
 * two slots and the claim document builder; UninstallModuleWindows is its counterpart and has to
 * be kept in step with it.
 */
#include "eclaims/shell/gui/install.h"

#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/gui/install.h"
#include "eclaims/dataentry/gui/install.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/frmVerificationPrompt.h"
#include "eclaims/shell/shell.h"
#include "eclaims/transmission/gui/install.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/gui/install.h"

namespace eclaims {

void InstallShellWindows() {
    // The slot's handler takes and returns a value, so the lambda wraps an opener that has neither
    // and hands back an empty NoWindowData.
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
    InstallTransmissionWindows();
    SubmissionVerificationPrompt.Install(&VerifySubmission);
    InstallDataEntryWindows();
    InstallEligibilityWindows();
    InstallDocumentsWindows();
    InstallShellWindows();
    InstallClaimDocumentBuilder();
}

void UninstallModuleWindows() {
    UninstallWebServiceWindows();
    UninstallClaimDocumentWindows();
    UninstallTransmissionWindows();
    SubmissionVerificationPrompt.Uninstall();
    UninstallDataEntryWindows();
    UninstallEligibilityWindows();
    UninstallDocumentsWindows();
    // An empty factory takes the place of the one set up by InstallClaimDocumentBuilder.
    SetClaimDocumentBuilderFactory({});
    MainWindow.Uninstall();
    SettingsWindow.Uninstall();
}

}  // namespace eclaims
