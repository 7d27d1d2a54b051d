// Editing the patient from the eligibility window: the checks in order, the values sent to the
// hospital's patient update by the registration switch, and a failed update.

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/patients.h"
#include "eligibility_fixture.h"
#include "platform/os/datetime.h"

namespace {

using eclaims::frmEligibilityCheck;

struct PatientEdit : testsupport::EligibilityWindowFixture {
    // The update button has two roles: its first press opens the patient part and the next one
    // saves. This makes the first press, so a press in the test itself is the save.
    frmEligibilityCheck& editing() {
        rights(true, true);
        frmEligibilityCheck& w = load(sampleAdmission());
        w.cmdUpdatePatientInfo_Click();
        // Leaves no message from opening, so that what a test finds comes from its own steps.
        ui().clear();
        return w;
    }
    QString lastAction() {
        return scalar("SELECT Action FROM MEDICARE.tbMedEClaimsUserLogs ORDER BY rowid DESC");
    }
};

TEST_F(PatientEdit, TheFirstPressOpensThePatientPartAndLogsIt) {
    frmEligibilityCheck& w = editing();
    EXPECT_TRUE(w.IsEditingPatient);
    EXPECT_TRUE(w.txtPatInfo[0]->isEnabled());
    EXPECT_EQ(w.cmdUpdatePatientInfo->text(), "S&ave edited Patient Information");
    EXPECT_EQ(lastAction(), "EDIT-PATIENT-INFORMATION");
}

TEST_F(PatientEdit, TheChecksRunInOrderAndKeepThePartEditable) {
    struct Case {
        const char* name;
        QString patientPin, memberPin, middle;
        bool noMiddle;
        QString message;
        // Each case passes the checks before the one it is named for: a single blank counts as no
        // PIN, "1905-1234" has 8 digits, and "1905-1234-5678" has 12 once the hyphens are ignored,
        // so the member PIN is looked at next. The missing middle name shows no message and just
        // moves the focus.
        QString focus;  // "" when the focus stays
    };
    const QList<Case> cases = {
        {"blank patient PIN", " ", "", "", false, "Patient PIN cannot be blank!", ""},
        {"short patient PIN", "1905-1234", "", "", false, "Patient PIN must be 12 digits!", ""},
        {"no member PIN", "1905-1234-5678", " ", "", false, "Member PIN is required!",
         "txtMemInfo_0"},
        {"no middle name", "190512345678", "190512345678", "", false, "", "txtPatInfo_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmEligibilityCheck& w = editing();
        w.show();
        w.txtPatInfo[4]->setText(c.patientPin);
        w.txtMemInfo[0]->setText(c.memberPin);
        w.chkMiddleNameTag[0]->setChecked(c.noMiddle);
        w.txtPatInfo[1]->setText(c.middle);
        // Puts the focus on a button that no case expects, so that a check that fails to move it
        // is noticed.
        w.cmdExit->setFocus();
        w.cmdUpdatePatientInfo_Click();
        if (c.message.isEmpty())
            EXPECT_FALSE(ui().anyShown());
        else
            EXPECT_EQ(ui().last().text, c.message);
        if (!c.focus.isEmpty()) {
            ASSERT_NE(w.focusWidget(), nullptr);
            EXPECT_EQ(w.focusWidget()->objectName(), c.focus);
        }
        EXPECT_TRUE(w.IsEditingPatient);
        // The last row is still the one written by opening, so a refused save stops before it logs
        // an update.
        EXPECT_EQ(lastAction(), "EDIT-PATIENT-INFORMATION");
    }
}

TEST_F(PatientEdit, TheUpdateSendsTheSuffixInTheFirstNameAndTheDatesUnderRegistration) {
    for (bool registration : {false, true}) {
        SCOPED_TRACE(registration ? "registration" : "no registration");
        // The round without registration has to run first, because the switch is not turned off
        // again.
        if (registration) turnOn(eclaims::PatientRegistrationSwitch);
        frmEligibilityCheck& w = editing();
        w.txtPatInfo[1]->setText("REYES");
        w.txtPatInfo[3]->setText("JR.");
        w.txtPatInfo[4]->setText("1905-9876-5432");
        // Runs the check before asking for the values, the order in which a save needs them.
        const platform::db::Params values = [&] {
            EXPECT_TRUE(w.CheckEditedPatient());
            return w.PatientUpdateValues();
        }();
        // Registration adds two values, 16 against 14. The positions checked below are the same in
        // both rounds.
        ASSERT_EQ(values.size(), registration ? 16 : 14);
        // The suffix has no value of its own here but follows the first name after a blank, so
        // JUAN with JR. is sent as "JUAN JR.".
        EXPECT_EQ(values[3].toString(), w.txtPatInfo[0]->text() + " JR.");
        EXPECT_EQ(values[12].toString(), "1905-9876-5432");
        EXPECT_EQ(values[13].toString(), "vIdodev");

        w.dtpPatBirthDate->setDate(QDate(2001, 2, 3));
        w.dtpAdmitted->setDate(QDate(2025, 3, 1));
        w.dpAdmTime->setTime(QTime(8, 30));
        w.cmdUpdatePatientInfo_Click();
        EXPECT_EQ(ui().last().text, "Patient information updated successfully.");
        EXPECT_FALSE(w.IsEditingPatient);
        EXPECT_EQ(lastAction(), "UPDATE-PATIENT-INFORMATION");

        // A global switch, on just for this read and put back at once so that the next round is
        // not affected.
        eclaims::gSuffixForPatient = true;
        const eclaims::PatientInfo back = eclaims::modLocalDBData::GetForm1PatientInfo(w.IdNumber);
        eclaims::gSuffixForPatient = false;
        EXPECT_EQ(back.Patient.Pin, "1905-9876-5432");
        EXPECT_EQ(back.Patient.MiddleName, "REYES");
        EXPECT_EQ(platform::os::parseDateTime(back.Patient.BirthDate).date(), QDate(2001, 2, 3));
        // Compares two yes-or-no values: with registration the stored admission time must be 1
        // March 2025 8:30, and without it the typed time must not have been stored.
        EXPECT_EQ(platform::os::parseDateTime(back.Confinement.AdmissionDate) ==
                      QDateTime(QDate(2025, 3, 1), QTime(8, 30)),
                  registration);
    }
}

TEST_F(PatientEdit, TheMemberZipCodeIsSentOnlyWhenThePatientIsTheMember) {
    struct Case {
        const char* name;
        const char* patientIs;
        QString memberZip;
        QString message;  // the first box shown
        QString sentZip;  // "" when nothing is sent
    };
    const QList<Case> cases = {
        {"member, member ZIP typed", "MEMBER", "1100", "Patient information updated successfully.",
         "1100"},
        {"member, no member ZIP", "MEMBER", "", "ZIP Code is required!", ""},
        {"not the member, no member ZIP", "CHILD", "", "Patient information updated successfully.",
         "4000"},
        {"not the member, member ZIP typed", "SPOUSE", "1100",
         "Patient information updated successfully.", "4000"},
    };
    const QString idNum = sampleAdmission();
    // The admission may be an inpatient or an outpatient one, so both tables are asked and the one
    // that holds it gives the hospital number.
    const QString hospNum = scalar(
        "SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ? UNION ALL "
        "SELECT HospNum FROM PATIENT_DATA.tbOutPatient WHERE IdNum = ?",
        {idNum, idNum});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back to 4000 in each round, since the first case stores 1100. A ZIP code of 4000 at
        // the end then means that the member's was not sent.
        conn->Execute("UPDATE PATIENT_DATA.tbmaster SET ZipCode = '4000' WHERE HospNum = ?",
                      {hospNum});
        frmEligibilityCheck& w = editing();
        w.txtPatInfo[1]->setText("REYES");
        w.txtPatInfo[4]->setText("190598765432");
        w.cmbPatientIs->setCurrentText(c.patientIs);
        w.txtMemInfo[0]->setText("190512345678");
        w.txtMemInfo[7]->setText(c.memberZip);
        ui().clear();
        w.cmdUpdatePatientInfo_Click();
        ASSERT_TRUE(ui().anyShown());
        EXPECT_EQ(ui().shown().first().text, c.message);
        // The part stays open just where the save was refused, which is the case of a member with
        // no ZIP code.
        EXPECT_EQ(w.IsEditingPatient, c.sentZip.isEmpty());
        EXPECT_EQ(scalar("SELECT ZipCode FROM PATIENT_DATA.tbmaster WHERE HospNum = ?", {hospNum}),
                  c.sentZip.isEmpty() ? QString("4000") : c.sentZip);
    }
}

TEST_F(PatientEdit, AFailedUpdateKeepsThePartEditable) {
    frmEligibilityCheck& w = editing();
    w.txtPatInfo[1]->setText("REYES");
    w.txtPatInfo[4]->setText("190598765432");
    // Armed after editing(), so that opening the window is not disturbed and the save alone fails.
    conn->InjectFailure("UPDATE PATIENT_DATA.tbmaster", "disk I/O error");
    w.cmdUpdatePatientInfo_Click();
    conn->InjectFailure({});
    ASSERT_TRUE(ui().anyShown());
    EXPECT_TRUE(ui().last().text.contains("disk I/O error"));
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(w.IsEditingPatient);
    EXPECT_TRUE(w.txtPatInfo[0]->isEnabled());
    // The update is logged even though it failed, so the log row is written before the update and
    // is not undone with it.
    EXPECT_EQ(lastAction(), "UPDATE-PATIENT-INFORMATION");
}

}  // namespace
