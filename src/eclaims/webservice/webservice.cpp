/*
 * Defines the window slots that the header declares extern, each with the name of its window. They
 * hold no opener here; InstallWebServiceWindows supplies it at run time.
 */
#include "eclaims/webservice/webservice.h"

namespace eclaims {

WindowSlot<CaseRateSearchInput, CaseRateSearchOutput> CaseRateSearchWindow{"frmCaseRateSearch"};
WindowSlot<DoctorInfo, DoctorInfo> DoctorNumberWindow{"frmDocAccredicationNumberUtility"};
WindowSlot<MemberInfo, MemberInfo> MemberPinWindow{"frmPinVerificationUtility"};
WindowSlot<EmployerInfo, EmployerInfo> EmployerSearchWindow{"frmEmployerSearch"};
WindowSlot<NoWindowData, NoWindowData> HospitalSearchWindow{"frmSearchHospital"};
WindowSlot<NoWindowData, NoWindowData> BuildFileDoctorWindow{"frmBuildFileDoctor"};

}  // namespace eclaims
