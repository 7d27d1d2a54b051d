/*
 * Shows the hospital's identity and asks the user to confirm it before a submission goes on.
 * VerifySubmission hands the number over, runs the window modally and returns the answer that
 * cmdAction_Click left in Verified_.
 */
#include "eclaims/shell/gui/frmVerificationPrompt.h"

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/userlog.h"
#include "ui_frmVerificationPrompt.h"

namespace eclaims {

frmVerificationPrompt::frmVerificationPrompt(QWidget* parent)
    : ModalWindow("frmVerificationPrompt", "Notification", 7200, 3600, parent),
      ui(std::make_unique<Ui::frmVerificationPrompt>()) {
    ui->setupUi(this);
    Label1 = {ui->Label1_0, ui->Label1_1, ui->Label1_2, ui->Label1_3, ui->Label1_4, ui->Label1_5};
    lblInfo = {ui->lblInfo_0, ui->lblInfo_1, ui->lblInfo_2, ui->lblInfo_3, ui->lblInfo_4};
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};

    for (int i = 0; i < 2; ++i)
        connectGuarded(cmdAction[i], this, &frmVerificationPrompt::cmdAction_Click, i);
}

frmVerificationPrompt::~frmVerificationPrompt() = default;

void frmVerificationPrompt::Form_Load() {
    lblInfo[kHospitalName]->setText(gEClaimsSettings.HospitalName);
    lblInfo[kAccreditationNumber]->setText(gEClaimsSettings.AccreditationNumber);
    lblInfo[kHospitalCode]->setText(gEClaimsSettings.HospitalCode);
    lblInfo[kCertificateId]->setText(gEClaimsSettings.CertificateId);
    lblInfo[kHospitalEmail]->setText(gEClaimsSettings.HospitalEmail);
}

void frmVerificationPrompt::cmdAction_Click(int Index) {
    // Set for both buttons, so Cancel also clears an earlier confirmation. Closing the window
    // without a button leaves the value as it was, false in a new window.
    Verified_ = Index == kVerify;
    // The log reports its own failure; the verification stands all the same.
    if (Index == kVerify)
        modLocalDBData::SaveUserLog(modLocalDBData::kLogVerification, IdNumber_ + " : VERIFIED");
    close();
}

bool VerifySubmission(const QString& idNumber) {
    ReleaseOnExit<frmVerificationPrompt> release;
    frmVerificationPrompt& w = frmVerificationPrompt::instance();
    // The number has to be set before ShowModal, because the log entry is written from it while
    // the window is still open.
    w.setIdNumber(idNumber);
    w.ShowModal();
    return w.Verified();
}

}  // namespace eclaims
