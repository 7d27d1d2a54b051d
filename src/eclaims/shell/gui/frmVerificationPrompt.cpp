#include "eclaims/shell/gui/frmVerificationPrompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/common/globals.h"

namespace eclaims {

frmVerificationPrompt::frmVerificationPrompt(QWidget* parent)
    : ModalWindow("frmVerificationPrompt", "Notification", 7200, 3600, parent) {
    auto* layout = new QVBoxLayout(this);

    Label1[kHeading] = new QLabel("Please verify that all information below are correct", this);
    QFont heading = Label1[kHeading]->font();
    heading.setBold(true);
    Label1[kHeading]->setFont(heading);
    layout->addWidget(Label1[kHeading]);

    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    const char* captions[5] = {"Hospital Name :", "Accreditation No. :", "PMCC :",
                               "Certification Id :", "E-Mail Address :"};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(captions[i], this);
        lblInfo[i] = new QLabel(this);
        lblInfo[i]->setObjectName(QString("lblInfo_%1").arg(i));
        QFont f = lblInfo[i]->font();
        f.setBold(true);
        lblInfo[i]->setFont(f);
        lblInfo[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(lblInfo[i], i, 1);
    }
    for (int i = 0; i < 6; ++i) Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    grid->setColumnStretch(1, 1);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdAction[kVerify] = Button("Verify", "cmdAction_0", this);
    cmdAction[kCancel] = Button("Cancel", "cmdAction_1", this);
    buttons->addWidget(cmdAction[kVerify]);
    buttons->addWidget(cmdAction[kCancel]);
    layout->addLayout(buttons);

    for (int i = 0; i < 2; ++i)
        connectGuarded(cmdAction[i], this, &frmVerificationPrompt::cmdAction_Click, i);
}

void frmVerificationPrompt::Form_Load() {
    lblInfo[kHospitalName]->setText(gEClaimsSettings.HospitalName);
    lblInfo[kAccreditationNumber]->setText(gEClaimsSettings.AccreditationNumber);
    lblInfo[kHospitalCode]->setText(gEClaimsSettings.HospitalCode);
    lblInfo[kCertificateId]->setText(gEClaimsSettings.CertificateId);
    lblInfo[kHospitalEmail]->setText(gEClaimsSettings.HospitalEmail);
}

void frmVerificationPrompt::cmdAction_Click(int Index) {
    Verified_ = Index == kVerify;
    // The log reports its own failure; the verification stands all the same.
    if (Index == kVerify)
        modLocalDBData::SaveUserLog(modLocalDBData::kLogVerification, IdNumber_ + " : VERIFIED");
    close();
}

bool VerifySubmission(const QString& idNumber) {
    ReleaseOnExit<frmVerificationPrompt> release;
    frmVerificationPrompt& w = frmVerificationPrompt::instance();
    w.setIdNumber(idNumber);
    w.ShowModal();
    return w.Verified();
}

}  // namespace eclaims
