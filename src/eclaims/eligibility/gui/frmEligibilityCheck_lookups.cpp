// The eligibility window's look-ups: ZIP codes, members and employers from the host's lists
// and records, the member's PIN and the employer through the insurer's web service, and the
// hemodialysis state of the admission.

#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/eligibility/hemo_checks.h"
#include "eclaims/webservice/webservice.h"
#include "eclaims/widgets/modControlUtility.h"
#include "platform/os/datetime.h"

namespace eclaims {

namespace {

// A date as the host or the dialog writes it; a text that is no date leaves the picker's
// date (the picker always holds one).
QDate dateOfText(const QString& text) {
    return platform::os::parseDateTime(text).date();
}

// A text the ZIP look-up takes as a code without the list.
bool isNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

void frmEligibilityCheck::moveFocusOn() {
    if (!isActiveWindow()) return;
    bool wait = true;
    modControlUtility::SendKeys("{TAB}", wait);
}

void frmEligibilityCheck::clearZip() {
    txtMemInfo[7]->clear();
    txtMemInfo[8]->clear();
    txtMemInfo[9]->clear();
    Request.Member.Address.Region = QString("");
}

void frmEligibilityCheck::cmdZipCode_Click() {
    // A code the host does not know is dropped and the list shown, until the user picks a
    // known one or cancels.
    for (;;) {
        QString zip = txtMemInfo[7]->text();
        if (!isNumeric(zip)) zip = requireHost(gListZipCode).ShowList();
        if (zip.isEmpty()) {
            clearZip();
            return;
        }
        txtMemInfo[7]->setText(zip);
        IZipCode& zipCodes = requireHost(gZipCode);
        if (zipCodes.Search(zip)) {
            txtMemInfo[8]->setText(zipCodes.Town());
            txtMemInfo[9]->setText(zipCodes.Province());
            Request.Member.Address.Region = zipCodes.Region();
            moveFocusOn();
            return;
        }
        clearZip();
    }
}

void frmEligibilityCheck::cmdMemPIN_Click() {
    const QString typeKey = requireHost(gMedicareType)
                                .AllTypes()
                                ->item(cmbMemberType->currentIndex() + 1)
                                ->Key()
                                .trimmed();
    QString number = requireHost(gMemberList).ShowList(QString(""), typeKey);
    if (number.isEmpty()) {
        cmdMemPIN->setFocus();
        return;
    }
    const auto member = requireHost(gMedicare).member();
    if (!member->Search(number)) return;

    txtMemInfo[0]->setText(member->MemberNumber().remove('-'));
    txtMemInfo[1]->setText(member->FirstName());
    txtMemInfo[2]->setText(member->MiddleName());
    txtMemInfo[3]->setText(member->LastName());
    // The suffix as the member's has-suffix flag allows, from the first name, else from the
    // last name; the name boxes keep the names whole.
    gSuffixForPatient = false;
    QString first = member->FirstName();
    QString suffix = modUtils::SplitNameSuffix(first, true);
    if (suffix.isEmpty()) {
        QString last = member->LastName();
        suffix = modUtils::SplitNameSuffix(last, true);
    }
    txtMemInfo[4]->setText(suffix);
    txtMemInfo[5]->setText(member->HouseStreet());
    txtMemInfo[6]->setText(member->Barangay());
    QString zip = member->ZipCode();
    txtMemInfo[7]->setText(zip);
    // A ZIP code the host does not know leaves no town, province or region of the member
    // before: they would be sent and saved with this one.
    IZipCode& zipCodes = requireHost(gZipCode);
    const bool known = zipCodes.Search(zip);
    txtMemInfo[8]->setText(known ? zipCodes.Town() : QString());
    txtMemInfo[9]->setText(known ? zipCodes.Province() : QString());
    Request.Member.Address.Region = known ? zipCodes.Region() : QString("");
    dtpMemBirthDate->setDate(dateOfText(member->BirthDate()));
    const auto employer = member->Employer();
    setEmployerText(0, employer->EmployerNumber());
    setEmployerText(1, employer->EmployerName());
    setEmployerText(2, employer->Address());
    moveFocusOn();
}

void frmEligibilityCheck::cmdEmployerSearch_Click() {
    for (;;) {
        QString number = requireHost(gEmployerList).ShowList();
        if (number.isEmpty()) {
            cmdEmployerSearch->setFocus();
            return;
        }
        const auto employer = requireHost(gMedicare).member()->Employer();
        if (employer->Search(number)) {
            setEmployerText(0, employer->EmployerNumber());
            setEmployerText(1, employer->EmployerName());
            setEmployerText(2, employer->Address());
            moveFocusOn();
            return;
        }
        for (int i = 0; i < 3; ++i) setEmployerText(i, QString());
    }
}

void frmEligibilityCheck::lblForgotPin_Click() {
    MemberInfo asked;
    asked.Member.FirstName = txtMemInfo[1]->text();
    asked.Member.MiddleName = txtMemInfo[2]->text();
    asked.Member.LastName = txtMemInfo[3]->text();
    asked.Member.Suffix = txtMemInfo[4]->text();
    asked.Member.BirthDate = dtpMemBirthDate->date().toString("MM/dd/yyyy");
    const MemberInfo found = MemberPinWindow.Open(asked);
    if (!found.MemberNumber.isEmpty()) {
        txtMemInfo[0]->setText(found.MemberNumber);
        txtMemInfo[4]->setText(found.Member.Suffix);
        txtMemInfo[3]->setText(found.Member.LastName);
        txtMemInfo[2]->setText(found.Member.MiddleName);
        txtMemInfo[1]->setText(found.Member.FirstName);
        dtpMemBirthDate->setDate(dateOfText(found.Member.BirthDate));
    }
    txtMemInfo[0]->setFocus();
}

void frmEligibilityCheck::lblSearchEmployer_Click() {
    const EmployerInfo asked{EmployerText(0), EmployerText(1), EmployerText(2)};
    const EmployerInfo found = EmployerSearchWindow.Open(asked);
    if (!found.PEN.isEmpty()) {
        setEmployerText(0, found.PEN);
        setEmployerText(1, found.Name);
        setEmployerText(2, found.Address);
    }
    txtEmployerInfo[0]->setFocus();
}

QString frmEligibilityCheck::GetisHemoClaim(const QString& IdNum) const {
    return eclaims::GetisHemoClaim(IdNum);
}

QString frmEligibilityCheck::checkHemoMemberEligibility(const QString& IdNum) const {
    return eclaims::checkHemoMemberEligibility(IdNum);
}

}  // namespace eclaims
