// The eligibility call: the online check, the log line, the request and the insurer's answer,
// shown with its reasons and compared with the boxes.

#include "eclaims/eligibility/eligibility_call.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/online_check.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

void frmEligibilityCheck::cmdCheck_Click() {
    if (!ValidateInput()) return;
    if (!modUtils::PassesOnlineCheck({[this] { ShowWaitFrame(); }, [this] { HideWaitFrame(); }}))
        return;

    {
        // Whatever the call throws, the window is not left disabled under the frame.
        WaitScope wait(*fraWait);
        // Logged before the request is built, so the line shows the boxes as they were sent.
        LogUserAction(db::kLogGoCall);
        BuildRequest();
        EligibilityResult answer = ServiceFacade().IsClaimEligible(Request);
        // A call that brought no answer leaves the shown answer in place, so that the save,
        // the print and the QR code go on with what the user sees rather than with an empty
        // answer.
        if (!answer.xml.isEmpty()) {
            Result = std::move(answer);
            ShowResult();
            IsSaved = false;
        }
    }

    txtIDkey->setText(IdNumber);
    txtQRCode->setText(Result.ReferenceNo);
    // A failing QR row is reported and the comparison still runs.
    if (GenerateQrImage()) Guarded([this] { SaveQrCode(); });
    ShowDiscrepancies();
}

void frmEligibilityCheck::ShowResult() {
    FormatResponse();
    if (Request.CallType == "1") {
        optCall[0]->setEnabled(false);
        optCall[1]->setChecked(true);
    }
}

void frmEligibilityCheck::FormatResponse() {
    const FormattedResponse formatted = eclaims::FormatResponse(
        Result,
        Result.isOk.isEmpty() ? QString() : db::GetMemberTypeDescription(Result.Member.MemberType));
    ReasonValues = formatted.ReasonValues;
    ReasonNames = formatted.ReasonNames;
    if (!formatted.shown) return;
    cmdPrintPbef->setEnabled(true);
    txtServiceReponse->setPlainText(formatted.text);
}

void frmEligibilityCheck::ShowDiscrepancies() {
    const QString text = DiscrepancyText(Result, Boxes());
    if (!text.isEmpty()) platform::ui::information(text);
}

void frmEligibilityCheck::LogUserAction(const QString& action) {
    LogSnapshot snapshot;
    snapshot.IdNumber = IdNumber;
    snapshot.boxes = Boxes();
    snapshot.finalCall = optCall[1]->isChecked();
    snapshot.responseText = txtServiceReponse->toPlainText();
    db::SaveUserLog(action, LogDescription(action, snapshot));
}

}  // namespace eclaims
