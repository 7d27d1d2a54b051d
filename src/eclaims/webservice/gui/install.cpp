#include "eclaims/webservice/gui/install.h"

#include "eclaims/webservice/gui/frmBuildFileDoctor.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"
#include "eclaims/webservice/gui/frmSearchHospital.h"
#include "eclaims/webservice/webservice.h"

namespace eclaims {

void InstallWebServiceWindows() {
    CaseRateSearchWindow.Install([](const CaseRateSearchInput& in) {
        return CaseRateSearchOutput{
            frmCaseRateSearch::Open(in.SearchType, in.KeyWords, in.ViewOnly).result};
    });
    // The window is kept: the next look-up reuses it with the new doctor.
    DoctorNumberWindow.Install([](const DoctorInfo& doctor) {
        return frmDocAccredicationNumberUtility::Open(doctor, true);
    });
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
    HospitalSearchWindow.Uninstall();
    BuildFileDoctorWindow.Uninstall();
}

}  // namespace eclaims
