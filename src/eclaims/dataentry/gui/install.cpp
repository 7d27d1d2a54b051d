#include "eclaims/dataentry/gui/install.h"

#include "eclaims/common/window_registry.h"
#include "eclaims/dataentry/dataentry.h"
#include "eclaims/dataentry/gui/frmCfEntrySelection.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"

namespace eclaims {

void InstallDataEntryWindows() {
    DataEntryWindow.Install([](const DataEntryInput& in) {
        frmDataEntry::Open(in.HospNum, in.idNum);
        return NoWindowData{};
    });
    // The main window opens the chooser by name, modeless; nothing is read back.
    RegisterWindow(kDataEntrySelectionWindow, [](const QVariantMap& in) {
        frmCfEntrySelection::Open(in.value("HospNum").toString(), in.value("idNum").toString(),
                                  in.value("PatientName").toString());
        return QVariantMap{};
    });
}

void UninstallDataEntryWindows() {
    DataEntryWindow.Uninstall();
    UnregisterWindow(kDataEntrySelectionWindow);
}

}  // namespace eclaims
