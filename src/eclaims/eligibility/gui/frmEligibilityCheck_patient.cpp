// Editing the patient of the admission: the first press opens the patient part, the second
// checks it and writes the corrections through the hospital's patient update.

#include <exception>

#include "eclaims/common/appversion.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/eligibility/gui/frmEligibilityCheck.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/userlog.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace db = modLocalDBData;

// IsEditingPatient tells the two presses apart. The first only unlocks the boxes and logs it. The
// second goes on only when CheckEditedPatient has passed and filled Patient, because UpdatePatient
// takes most of its values from there. The boxes are locked again only after a successful update.
void frmEligibilityCheck::cmdUpdatePatientInfo_Click() {
    if (!IsEditingPatient) {
        SetPatientEditable(true);
        ApplyMiddleNameLocks();
        LogUserAction(db::kLogEditPatientInformation);
        return;
    }
    if (!CheckEditedPatient()) return;
    db::UpdatePatientMiddleNameNA(IdNumber, PatientMiddleNameNA != 0);
    // Logged before the update, so the line also shows an update that failed.
    LogUserAction(db::kLogUpdatePatientInformation);
    if (!UpdatePatient()) return;
    platform::ui::information("Patient information updated successfully.");
    SetPatientEditable(false);
}

// Every check comes before the first write to Patient, so a refused press leaves Patient as it
// was. On success Patient holds the edited values that PatientUpdateValues reads.
bool frmEligibilityCheck::CheckEditedPatient() {
    // Spaces at the ends and dashes do not count towards the length: "12-345678901-2" counts as
    // 12.
    const QString patientPin = txtPatInfo[4]->text().trimmed().remove('-');
    if (patientPin.isEmpty()) {
        platform::ui::information("Patient PIN cannot be blank!");
        return false;
    }
    if (patientPin.size() != 12) {
        platform::ui::information("Patient PIN must be 12 digits!");
        return false;
    }
    if (txtMemInfo[0]->text().trimmed().isEmpty()) {
        platform::ui::information("Member PIN is required!");
        txtMemInfo[0]->setFocus();
        return false;
    }
    if (txtPatInfo[1]->text().trimmed().isEmpty() && !chkMiddleNameTag[0]->isChecked()) {
        txtPatInfo[1]->setFocus();
        return false;
    }
    // Only when the patient is the member ("M") does the member's ZIP code become the patient's;
    // for other relations Patient keeps the ZIP code it had.
    if (modUtils::PatientIsNameToCode(cmbPatientIs->currentText()) == "M") {
        if (txtMemInfo[7]->text().isEmpty()) {
            platform::ui::information("ZIP Code is required!");
            txtMemInfo[7]->setFocus();
            return false;
        }
        Patient.Patient.Address.ZipCode = txtMemInfo[7]->text();
    }
    Patient.IdNum = IdNumber;
    Person& p = Patient.Patient;
    p.LastName = txtPatInfo[2]->text();
    p.FirstName = txtPatInfo[0]->text();
    p.MiddleName = txtPatInfo[1]->text();
    p.Suffix = txtPatInfo[3]->text();
    p.Sex = modUtils::SexNameToCode(cmbPatGender->currentText());
    p.BirthDate = ValueText(QVariant(dtpPatBirthDate->date()));
    p.Pin = txtPatInfo[4]->text();
    if (PatientRegistrationOn) {
        Patient.Confinement.AdmissionDate = dtpAdmitted->date().toString("MM/dd/yyyy") + " " +
                                            dpAdmTime->time().toString("HH:mm:ss");
        Patient.Confinement.DischargeDate = dtpDischarge->date().toString("MM/dd/yyyy") + " " +
                                            dpDcrTime->time().toString("HH:mm:ss");
    }
    return true;
}

// The values go to the procedure by position, so their order here must match its parameters. There
// are 14, or 16 when PatientRegistrationOn adds the admission and discharge dates at the end.
platform::db::Params frmEligibilityCheck::PatientUpdateValues() const {
    const Person& p = Patient.Patient;
    // The suffix travels inside the first name: "JUAN" with suffix "JR" is sent as "JUAN JR".
    const QString firstName = p.Suffix.isEmpty() ? p.FirstName : p.FirstName + " " + p.Suffix;
    platform::db::Params values{
        Patient.HospNum,
        Patient.IdNum,
        modUtils::EscapeQuote(p.LastName),
        modUtils::EscapeQuote(firstName),
        modUtils::EscapeQuote(p.MiddleName),
        txtMemInfo[0]->text().trimmed(),
        p.Sex,
        p.Address.ZipCode,
        db::CurrentEmployeeCode(),
        db::GetMemberTypeCode(QString::number(cmbMemberType->currentIndex() + 1)),
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision),
        p.BirthDate,
        p.Pin,
        QStringLiteral("vIdodev")};
    if (PatientRegistrationOn)
        values << Patient.Confinement.AdmissionDate << Patient.Confinement.DischargeDate;
    return values;
}

// A database error is shown here and turned into false, so cmdUpdatePatientInfo_Click stops before
// its success message and the boxes stay open for another try.
bool frmEligibilityCheck::UpdatePatient() {
    try {
        db::Db().CallProcedure("MEDICARE..Medic_UpdatePxInfo", PatientUpdateValues());
        return true;
    } catch (const std::exception& e) {
        platform::ui::critical(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace eclaims
