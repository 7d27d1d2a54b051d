#pragma once
// The insurer web-service client as other rooms open its windows: the typed openers of the
// look-up windows that the entry class offers the host. The windows install themselves
// (webservice/gui/install.cpp); until then an opener says the window is not installed.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "eclaims/common/window_registry.h"
#include "eclaims/records/person_records.h"

namespace eclaims {

struct CaseRateSearchInput {
    qint16 SearchType = 0;
    QString KeyWords;
    bool ViewOnly = false;  // Select hidden: the rates are only looked at
};
struct CaseRateSearchOutput {
    QStringList result;  // the chosen case rate's texts; empty when nothing was chosen
    bool IsCancelled = false;
    bool Selected = false;  // closed by Select (not by Cancel or the close box)
};
// "Search Case Rate", modal; answers the row chosen with Select.
extern WindowSlot<CaseRateSearchInput, CaseRateSearchOutput> CaseRateSearchWindow;

// "Doctor Accreditation Number Utility" over the doctor given (the window is kept between
// openings); answers the doctor with the accreditation number the insurer gave, if any.
extern WindowSlot<DoctorInfo, DoctorInfo> DoctorNumberWindow;
// "PIN Verification Utility" over the member given; answers the member as the window left it,
// with the PIN the insurer gave, if any. Released after it has closed.
extern WindowSlot<MemberInfo, MemberInfo> MemberPinWindow;
// "Search Employer" over the employer given; answers the employer chosen, or an empty PEN.
extern WindowSlot<EmployerInfo, EmployerInfo> EmployerSearchWindow;

// "Search Hospital", modal; only shows the accredited hospitals found.
extern WindowSlot<NoWindowData, NoWindowData> HospitalSearchWindow;
// "Doctor's Build File", modal.
extern WindowSlot<NoWindowData, NoWindowData> BuildFileDoctorWindow;

}  // namespace eclaims
