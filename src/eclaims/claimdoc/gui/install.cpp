/*
 * Ties the typed openers to the claim document windows: a call through an opener runs the window's
 * own Open and returns an empty result once the window has closed.
 */
#include "eclaims/claimdoc/gui/install.h"

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/claimdoc/gui/frmMigrate.h"
#include "eclaims/claimdoc/gui/frmXML.h"

namespace eclaims {

void InstallClaimDocumentWindows() {
    XmlGeneratorWindow.Install([](const XmlGeneratorInput& in) {
        frmXML::Open(in);
        return NoWindowData{};
    });
    MigrateWindow.Install([](const NoWindowData&) {
        frmMigrate::Open();
        return NoWindowData{};
    });
}

void UninstallClaimDocumentWindows() {
    XmlGeneratorWindow.Uninstall();
    MigrateWindow.Uninstall();
}

}  // namespace eclaims
