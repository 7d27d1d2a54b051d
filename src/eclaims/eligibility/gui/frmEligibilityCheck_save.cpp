// The saved eligibility record: the member, the member's relation to the patient, the check
// with the insurer's answer and, for a Final call under the final-call table, the final call,
// kept whole or not at all.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// A picker's date as the procedures take it.
QString dateText(const QDateEdit* picker) {
    return ValueText(QVariant(picker->date()));
}

}  // namespace

MemberInfo frmEligibilityCheck::MemberToSave() const {
    MemberInfo m;
    m.MemberNumber = txtMemInfo[0]->text();
    m.MemberType = QString::number(cmbMemberType->currentIndex() + 1);
    m.Employer.PEN = EmployerText(0);
    m.Employer.Name = EmployerText(1);
    m.Employer.Address = EmployerText(2);
    m.Member.FirstName = txtMemInfo[1]->text();
    m.Member.MiddleName = txtMemInfo[2]->text();
    m.Member.LastName = txtMemInfo[3]->text();
    m.Member.Suffix = txtMemInfo[4]->text();
    m.Member.Sex = modUtils::SexNameToCode(cmbMemGender->currentText());
    m.Member.BirthDate = dateText(dtpMemBirthDate);
    m.Member.Address.HouseStreet = txtMemInfo[5]->text();
    m.Member.Address.Barangay = txtMemInfo[6]->text();
    m.Member.Address.ZipCode = txtMemInfo[7]->text();
    m.Member.Address.Region = Request.Member.Address.Region;
    return m;
}

void frmEligibilityCheck::cmdSaveEligibility_Click() {
    if (!ValidateInput()) return;
    WaitScope wait(*fraWait);
    if (SaveEligibility()) {
        platform::ui::information("Member eligibility information has been saved successfully.");
        IsSaved = true;
        LogUserAction(db::kLogSaveUpdateMemberEligibility);
    }
}

bool frmEligibilityCheck::SaveEligibility() {
    if (IdNumber.isEmpty()) return false;
    const bool patientHasSuffix = !txtPatInfo[3]->text().trimmed().isEmpty();
    const bool memberHasSuffix = !txtMemInfo[4]->text().trimmed().isEmpty();
    const QString hemo = OptIsHemo[0]->isChecked() ? "Y" : "N";
    const MemberInfo member = MemberToSave();
    const QString patientIs = modUtils::PatientIsNameToCode(cmbPatientIs->currentText());
    QString relation = patientIs;
    const bool finalCall = ProgramSettings().IsProgramSettingExists(FinalCallTableSwitch) &&
                           Request.CallType.trimmed().toInt() != 0;

    // One chain: a failed write, the final call's included, leaves none of the rows stored,
    // so that a record never says more than the user was told was saved.
    db::SaveChain chain;
    if (!db::SaveMemberInfo(member)) return false;
    if (!db::SaveMemberRelationship(IdNumber, txtMemInfo[0]->text(), relation)) return false;
    if (!db::SaveMemberEligibility(IdNumber, Result.Member.MemberNumber, Result.isOk,
                                   Result.trackingNumber, Request.CallType, Result.xml,
                                   patientHasSuffix, memberHasSuffix, qint16(PatientMiddleNameNA),
                                   qint16(MemberMiddleNameNA), hemo, PPCode_))
        return false;
    if (finalCall) {
        const Person& m = member.Member;
        if (!db::SaveFinalCallData(
                IdNumber, txtPatInfo[4]->text(), txtPatInfo[2]->text(), txtPatInfo[0]->text(),
                txtPatInfo[1]->text(), chkMiddleNameTag[0]->isChecked(),
                modUtils::SexNameToCode(cmbPatGender->currentText()), dateText(dtpPatBirthDate),
                patientIs, member.MemberNumber, m.LastName, m.FirstName, m.MiddleName,
                chkMiddleNameTag[1]->isChecked(), m.Sex, m.BirthDate, m.Address.HouseStreet,
                m.Address.Barangay, m.Address.ZipCode, member.MemberType, member.Employer.PEN,
                member.Employer.Name, member.Employer.Address, Result.xml))
            return false;
    }
    return chain.Commit();
}

}  // namespace eclaims
