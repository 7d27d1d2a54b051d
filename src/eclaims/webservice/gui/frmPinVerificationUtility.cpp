#include "eclaims/webservice/gui/frmPinVerificationUtility.h"

#include "eclaims/webservice/clsServiceFacade.h"

namespace eclaims {

namespace {

PersonNumberWindow::Design design() {
    using B = frmPinVerificationUtility;
    return {"frmPinVerificationUtility",
            "PIN Verification Utility",
            "MEMBER INFORMATION",
            "txtMemInfo",
            4,
            {{B::kLastName, "* Last Name :", false},
             {B::kFirstName, "* First Name :", false},
             {B::kMiddleName, "Middle Name :", false},
             {B::kSuffix, "Suffix :", false},
             {-1, "* Date of Birth:", false}},
            "dtpMemBirthDate",
            "cmdGetMemberPin",
            "&Get Member PIN"};
}

}  // namespace

frmPinVerificationUtility::frmPinVerificationUtility(QWidget* parent)
    : PersonNumberWindow(design(), parent) {
    fraMemberInfo = frame_;
    fraMemberInfo->setObjectName("fraMemberInfo");
    for (int i = 0; i < int(txtMemInfo.size()); ++i) txtMemInfo[i] = boxes_[i];
    dtpMemBirthDate = picker_;
    cmdGetMemberPin = get_;
    cmdCancel = cancel_;
    lblRequired = required_;
    fraWait = wait_;

    connectGuarded(cmdGetMemberPin, this, &frmPinVerificationUtility::cmdGetMemberPin_Click);
    connectGuarded(cmdCancel, this, &frmPinVerificationUtility::cmdCancel_Click);
}

void frmPinVerificationUtility::boxChanged(int box, const QString& text) {
    Person& p = member_.Member;
    switch (box) {
        case kFirstName:
            p.FirstName = text;
            break;
        case kMiddleName:
            p.MiddleName = text;
            break;
        case kLastName:
            p.LastName = text;
            break;
        case kSuffix:
            p.Suffix = text;
            break;
        default:
            break;
    }
}

void frmPinVerificationUtility::birthDateChanged(const QString& text) {
    member_.Member.BirthDate = text;
}

void frmPinVerificationUtility::Form_Load() {
    const Person given = member_.Member;
    fill({given.FirstName, given.MiddleName, given.LastName, given.Suffix}, given.BirthDate);
}

bool frmPinVerificationUtility::ValidateMemberInfo() {
    return validate({kLastName, kFirstName});
}

void frmPinVerificationUtility::cmdGetMemberPin_Click() {
    runGet(
        {kLastName, kFirstName}, true, [this] { return ServiceFacade().GetMemberPIN(member_); },
        [this](const QString& pin) { member_.MemberNumber = pin; }, QString(""));
}

void frmPinVerificationUtility::cmdCancel_Click() {
    reject();
}

MemberInfo frmPinVerificationUtility::Open(const MemberInfo& member) {
    ReleaseOnExit<frmPinVerificationUtility> release;
    frmPinVerificationUtility& w = instance();
    w.SetMemberInfo(member);
    w.ShowModal();
    return w.GetMemberInfo();
}

}  // namespace eclaims
