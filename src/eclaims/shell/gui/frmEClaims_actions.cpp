// The main window's actions on the admission of the grid's current row (eligibility,
// supporting documents, data entry) and the windows that work on no particular admission
// (submission, inquiry, vouchers), and Exit.

#include <QVariantMap>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/dataentry/dataentry.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/top_level_window.h"
#include "platform/ui/ui.h"

namespace eclaims {

QString frmEClaims::currentCell(int column) const {
    return grdPatientList->CurrentText(column);
}

void frmEClaims::cmdAction_Click(int Index) {
    // 1. The patient problem the eligibility check or the documents are for.
    QString ppCode;
    QString ppDescription;
    if (ProgramSettings().IsProgramSettingExists(PatientProblemSwitch) &&
        (Index == kEligibility || Index == kUploadDocuments)) {
        const QList<PatientProblem> problems =
            modLocalDBData::GetPatientProblems(currentCell(kAdmission));
        if (!problems.isEmpty()) {
            const ProblemSelectionResult chosen = ProblemSelectionWindow.Open(
                {problems, currentCell(kPatientName), currentCell(kConfinement)});
            ppCode = chosen.PPCode;
            ppDescription = chosen.PPDescription;
        }
    }

    // 2. The hospital number of the row.
    const QString hospNum = currentCell(kHospNum);

    // 3. Exit: unloading asks first; on Yes the host's window is asked to close as well.
    if (Index == kExit) {
        if (!close()) return;
        if (!platform::ui::closeTopLevelWindow(kHostWindowTitle))
            platform::ui::message("Error finding target window handle");
        return;
    }

    // 4. The two actions on one admission.
    if (Index == kEligibility || Index == kUploadDocuments) {
        const QString idNum = currentCell(kAdmission);
        const bool withoutAdmission =
            Index == kEligibility &&
            ProgramSettings().IsProgramSettingExists(EligibilityWithoutAdmissionSwitch);
        if (idNum.isEmpty() && !withoutAdmission) {
            platform::ui::information("Please select patient!");
            return;
        }
        if (Index == kEligibility) {
            EligibilityCheckWindow.Open({idNum, ppCode, ppDescription});
        } else {
            SupportingDocumentsInput in;
            in.PPCode = ppCode;
            in.PPDescription = ppDescription;
            in.HospNum = hospNum;
            in.idNum = idNum;
            SupportingDocumentsWindow.Open(in);
        }
        return;
    }

    // 5. The windows that work on no particular admission.
    switch (Index) {
        case kSubmission:
            ClaimSubmissionWindow.Open();
            break;
        case kInquiry:
            ClaimsInquiryWindow.Open();
            break;
        case kVouchers:
            VoucherDetailsWindow.Open();
            break;
        default:
            break;
    }
}

void frmEClaims::cmdDataEntry_Click() {
    const QString idNum = currentCell(kAdmission);
    if (idNum.isEmpty()) {
        platform::ui::information("Please select patient!");
        return;
    }
    if (!modLocalDBData::HasEligibilityRecord(idNum)) {
        platform::ui::information("No Member Eligibility Data Found!");
        return;
    }
    const QString hospNum = currentCell(kHospNum);
    if (ProgramSettings().IsProgramSettingExists(Cf4Switch)) {
        DataEntrySelectionWindow.Open({hospNum, idNum, currentCell(kPatientName)});
    } else {
        DataEntryWindow.Open({hospNum, idNum});
    }
}

}  // namespace eclaims
