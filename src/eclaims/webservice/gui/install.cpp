/*
 * Binds each of the six window slots to a function that opens its window, so that callers need
 * only the slots and not the window classes. Where a window's own opener does not match the slot's
 * single-record-in, single-record-out form, a lambda converts between the two. Uninstalling goes
 * over the same six slots.
 */
#include "eclaims/webservice/gui/install.h"

#include "eclaims/webservice/gui/frmBuildFileDoctor.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/frmEmployerSearch.h"
#include "eclaims/webservice/gui/frmSearchHospital.h"
#include "eclaims/webservice/gui/person_number_window.h"
#include "eclaims/webservice/webservice.h"

namespace eclaims {

void InstallWebServiceWindows() {
    CaseRateSearchWindow.Install([](const CaseRateSearchInput& in) {
        const frmCaseRateSearch::Choice c =
            frmCaseRateSearch::Open(in.SearchType, in.KeyWords, in.ViewOnly);
        // The braces fill CaseRateSearchOutput by position, so their order must follow its
        // declaration: result, IsCancelled, Selected.
        return CaseRateSearchOutput{c.result, c.IsCancelled, c.Selected};
    });
    // The window is kept: the next look-up reuses it with the new doctor.
    DoctorNumberWindow.Install(
        [](const DoctorInfo& doctor) { return PersonNumberWindow::OpenDoctorPan(doctor, true); });
    MemberPinWindow.Install(&PersonNumberWindow::OpenMemberPin);
    EmployerSearchWindow.Install(&frmEmployerSearch::Open);
    // Open takes and returns nothing, so the lambda ignores its input and hands back an empty
    // NoWindowData.
    HospitalSearchWindow.Install([](const NoWindowData&) {
        frmSearchHospital::Open();
        return NoWindowData{};
    });
    BuildFileDoctorWindow.Install([](const NoWindowData&) {
        frmBuildFileDoctor::Open();
        return NoWindowData{};
    });
}

void UninstallWebServiceWindows() {
    CaseRateSearchWindow.Uninstall();
    DoctorNumberWindow.Uninstall();
    MemberPinWindow.Uninstall();
    EmployerSearchWindow.Uninstall();
    HospitalSearchWindow.Uninstall();
    BuildFileDoctorWindow.Uninstall();
}

}  // namespace eclaims
