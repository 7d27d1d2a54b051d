#include "eclaims/webservice/gui/install.h"

#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"
#include "eclaims/webservice/webservice.h"

namespace eclaims {

void InstallWebServiceWindows() {
    CaseRateSearchWindow.Install([](const CaseRateSearchInput& in) {
        return CaseRateSearchOutput{frmCaseRateSearch::Open(in.SearchType, in.KeyWords).result};
    });
    // The window is kept: the next look-up reuses it with the new doctor.
    DoctorNumberWindow.Install([](const DoctorInfo& doctor) {
        return frmDocAccredicationNumberUtility::Open(doctor, true);
    });
}

void UninstallWebServiceWindows() {
    CaseRateSearchWindow.Uninstall();
    DoctorNumberWindow.Uninstall();
}

}  // namespace eclaims
