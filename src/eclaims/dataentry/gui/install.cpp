/*
 * Connects the typed openers to the forms: each installed function unpacks its input and calls the
 * form's Open, so that callers need not include the form headers.
 */
#include "eclaims/dataentry/gui/install.h"

#include "eclaims/dataentry/dataentry.h"
#include "eclaims/dataentry/gui/frmCfEntrySelection.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"

namespace eclaims {

void InstallDataEntryWindows() {
    DataEntryWindow.Install([](const DataEntryInput& in) {
        frmDataEntry::Open(in.HospNum, in.idNum);
        // Neither form hands a result back through its opener.
        return NoWindowData{};
    });
    DataEntrySelectionWindow.Install([](const DataEntrySelectionInput& in) {
        frmCfEntrySelection::Open(in.HospNum, in.idNum, in.PatientName);
        return NoWindowData{};
    });
}

void UninstallDataEntryWindows() {
    DataEntryWindow.Uninstall();
    DataEntrySelectionWindow.Uninstall();
}

}  // namespace eclaims
