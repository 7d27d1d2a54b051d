/*
 * Lets the user complete a member's names and birth date and fetch the PIN for them. Edits go
 * straight into member_, which is also what the request is made from and what Open() returns. The
 * window must be given its member before it is shown, because Form_Load() fills the boxes from
 * that record.
 */
#include "eclaims/webservice/gui/frmPinVerificationUtility.h"

#include "eclaims/webservice/clsServiceFacade.h"
#include "ui_frmPinVerificationUtility.h"

namespace eclaims {

frmPinVerificationUtility::frmPinVerificationUtility(QWidget* parent)
    : PersonNumberWindow("frmPinVerificationUtility", "PIN Verification Utility", parent),
      ui(std::make_unique<Ui::frmPinVerificationUtility>()) {
    ui->setupUi(this);
    fraMemberInfo = ui->fraMemberInfo;
    txtMemInfo = {ui->txtMemInfo_0, ui->txtMemInfo_1, ui->txtMemInfo_2, ui->txtMemInfo_3};
    dtpMemBirthDate = ui->dtpMemBirthDate;
    cmdGetMemberPin = ui->cmdGetMemberPin;
    cmdCancel = ui->cmdCancel;
    lblRequired = ui->lblRequired;
    // The boxes are passed in Box order, first name first. The empty list means that no box is
    // limited to numbers, unlike the TIN in the accreditation window.
    bind({{txtMemInfo.begin(), txtMemInfo.end()}, {}, dtpMemBirthDate});
    fraWait = wait_;

    connectGuarded(cmdGetMemberPin, this, &frmPinVerificationUtility::cmdGetMemberPin_Click);
    connectGuarded(cmdCancel, this, &frmPinVerificationUtility::cmdCancel_Click);
}

frmPinVerificationUtility::~frmPinVerificationUtility() = default;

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
    // Copied first, since filling one box can write member_ through boxChanged() before the next
    // is filled.
    const Person given = member_.Member;
    fill({given.FirstName, given.MiddleName, given.LastName, given.Suffix}, given.BirthDate);
}

bool frmPinVerificationUtility::ValidateMemberInfo() {
    // This is the order of checking, not of the boxes: the last name is box 2 but comes before the
    // first name, box 0.
    return validate({kLastName, kFirstName});
}

void frmPinVerificationUtility::cmdGetMemberPin_Click() {
    // Here true asks for the online check that the accreditation window leaves out. The request
    // reads member_ when it runs, so it carries the latest edits.
    runGet(
        {kLastName, kFirstName}, true, [this] { return ServiceFacade().GetMemberPIN(member_); },
        [this](const QString& pin) { member_.MemberNumber = pin; }, QString(""));
}

void frmPinVerificationUtility::cmdCancel_Click() {
    // Nothing is undone: edits and a PIN already fetched stay in member_ and reach the opener.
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
