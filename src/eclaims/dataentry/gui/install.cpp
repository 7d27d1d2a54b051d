#include "eclaims/dataentry/gui/install.h"

#include "eclaims/dataentry/dataentry.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"

namespace eclaims {

void InstallDataEntryWindows() {
    DataEntryWindow.Install([](const DataEntryInput& in) {
        frmDataEntry::Open(in.HospNum, in.idNum);
        return NoWindowData{};
    });
}

void UninstallDataEntryWindows() {
    DataEntryWindow.Uninstall();
}

}  // namespace eclaims
