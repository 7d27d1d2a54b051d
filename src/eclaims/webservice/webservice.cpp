#include "eclaims/webservice/webservice.h"

namespace eclaims {

WindowSlot<CaseRateSearchInput, CaseRateSearchOutput> CaseRateSearchWindow{"frmCaseRateSearch"};
WindowSlot<DoctorInfo, DoctorInfo> DoctorNumberWindow{"frmDocAccredicationNumberUtility"};
WindowSlot<NoWindowData, NoWindowData> HospitalSearchWindow{"frmSearchHospital"};
WindowSlot<NoWindowData, NoWindowData> BuildFileDoctorWindow{"frmBuildFileDoctor"};

}  // namespace eclaims
