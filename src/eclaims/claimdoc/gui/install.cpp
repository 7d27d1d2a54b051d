#include "eclaims/claimdoc/gui/install.h"

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/claimdoc/gui/frmMigrate.h"
#include "eclaims/claimdoc/gui/frmXML.h"
#include "eclaims/common/window_registry.h"

namespace eclaims {

void InstallClaimDocumentWindows() {
    XmlGeneratorWindow.Install([](const XmlGeneratorInput& in) {
        frmXML::Open(in);
        return NoWindowData{};
    });
    // The submission window's Import opens it by name.
    RegisterWindow("frmMigrate", [](const QVariantMap&) {
        frmMigrate::Open();
        return QVariantMap{};
    });
}

void UninstallClaimDocumentWindows() {
    XmlGeneratorWindow.Uninstall();
    UnregisterWindow("frmMigrate");
}

}  // namespace eclaims
