#include "eclaims/webservice/webservice.h"

namespace eclaims {

WindowSlot<CaseRateSearchInput, CaseRateSearchOutput> CaseRateSearchWindow{"frmCaseRateSearch"};
WindowSlot<DoctorInfo, DoctorInfo> DoctorNumberWindow{"frmDocAccredicationNumberUtility"};

}  // namespace eclaims
