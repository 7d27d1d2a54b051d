// The eligibility window over the sample hospital: what loading puts in the boxes, the modes
// by admission, switch, linked mode and rights, and the handlers of its lists and boxes.

#include <QScopeGuard>
#include <QTest>

#include "eclaims/common/modUtils.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"
#include "eligibility_fixture.h"
#include "platform/os/datetime.h"

namespace {

using eclaims::frmEligibilityCheck;
namespace db = eclaims::modLocalDBData;

// Loads the eligibility window for a sample admission, or for an empty number, and compares its
// boxes, flags and request with the database or with values set by the test. Stored rows, switches
// and rights are read while loading, so the tests change them first and load afterwards. Handler
// tests then alter a list or box of the loaded window and look at what follows. Several settings
// are global variables, which a test that changes them has to put back or load anew.
struct EligibilityWindow : testsupport::EligibilityWindowFixture {};

TEST_F(EligibilityWindow, LoadingASampleAdmissionFillsThePatientMemberAndEmployer) {
    const QString idNum = sampleAdmission();
    ASSERT_NE(idNum, "<none>");
    frmEligibilityCheck& w = load(idNum);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;

    // The flag is global, so it is raised for the patient read alone and lowered again before the
    // member and employer are read.
    eclaims::gSuffixForPatient = true;
    const eclaims::PatientInfo patient = db::GetForm1PatientInfo(idNum);
    eclaims::gSuffixForPatient = false;
    // Follows the stored links one by one: the admission gives the member number, the member gives
    // the PEN, and the PEN gives the employer.
    const QString memberNumber = db::GetMemberNumberOfAdmission(idNum);
    const eclaims::MemberInfo member = db::GetMemberInfo(memberNumber);
    const eclaims::EmployerInfo employer = db::GetEmployer(member.Employer.PEN);

    EXPECT_EQ(w.txtPatInfo[0]->text(), patient.Patient.FirstName);
    EXPECT_EQ(w.txtPatInfo[2]->text(), patient.Patient.LastName);
    EXPECT_EQ(w.txtPatInfo[4]->text(), patient.Patient.Pin);
    EXPECT_EQ(w.cmbPatGender->currentText(), eclaims::modUtils::SexCodeToName(patient.Patient.Sex));
    EXPECT_EQ(w.dtpAdmitted->date(),
              platform::os::parseDateTime(patient.Confinement.AdmissionDate).date());
    // The box shows the number without its dashes, so a stored 19-051234567-8 appears as
    // 190512345678.
    EXPECT_EQ(w.txtMemInfo[0]->text(), QString(member.MemberNumber).remove('-'));
    EXPECT_EQ(w.txtMemInfo[1]->text(), member.Member.FirstName);
    EXPECT_EQ(w.txtMemInfo[3]->text(), member.Member.LastName);
    EXPECT_EQ(w.txtMemInfo[7]->text(), member.Member.Address.ZipCode);
    // The list counts from 0 and the stored member type from 1, so type 1 is entry 0.
    EXPECT_EQ(w.cmbMemberType->currentIndex() + 1, member.MemberType.toInt());
    // Town, province and region from the host's ZIP table.
    EXPECT_EQ(w.txtMemInfo[8]->text(),
              scalar("SELECT Town FROM PATIENT_DATA.tbZipCode WHERE ZipCode = ?",
                     {member.Member.Address.ZipCode}));
    // The region is checked in the request, and only for being filled; town is compared with the
    // table itself.
    EXPECT_FALSE(w.Request.Member.Address.Region.isEmpty());
    EXPECT_EQ(w.cmbPatientIs->currentText(),
              eclaims::modUtils::PatientIsCodeToName(db::GetRelationship(idNum, memberNumber)));
    EXPECT_EQ(w.EmployerText(0), employer.PEN);
    EXPECT_EQ(w.EmployerText(2), employer.Address);
    // The request as loaded, and the patient part read-only.
    EXPECT_EQ(w.Request.MemberPin, w.txtMemInfo[0]->text());
    EXPECT_EQ(w.Request.Patient.LastName, patient.Patient.LastName);
    EXPECT_FALSE(w.txtPatInfo[0]->isEnabled());
    EXPECT_FALSE(w.dtpAdmitted->isEnabled());
    // Print follows the stored answer.
    EXPECT_EQ(w.cmdPrintPbef->isEnabled(), !w.Result.isOk.isEmpty());
    // isHidden tells the label's own state even when the window is not on screen, where isVisible
    // would be false for every label.
    EXPECT_TRUE(w.lblWarningMessage->isHidden());
    EXPECT_EQ(w.height(), eclaims::Twips(frmEligibilityCheck::kHeightTwips));
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_admission").isEmpty());
}

TEST_F(EligibilityWindow, HasSuffixFlagsComeFromTheEligibilityRowElseTheSwitch) {
    const QString idNum = sampleAdmission();
    // Opposite values for the two flags, so a load that mixed up patient and member would show.
    conn->Execute(
        "UPDATE MEDICARE.tbMedMemberEligibility SET PatientHasSuffix = 1, MemberHasSuffix = 0 "
        "WHERE IdNum = ?",
        {idNum});
    load(idNum);
    EXPECT_TRUE(eclaims::gPatientHasSuffix);
    EXPECT_FALSE(eclaims::gMemberHasSuffix);

    const QString noRow = scalar(
        "SELECT p.IdNum FROM PATIENT_DATA.tbpatient p WHERE p.IdNum NOT IN "
        "(SELECT IdNum FROM MEDICARE.tbMedMemberEligibility) LIMIT 1");
    ASSERT_NE(noRow, "<none>");
    // The load before left the patient flag true, so false here shows that loading sets both flags
    // anew when there is no eligibility row.
    load(noRow);
    EXPECT_FALSE(eclaims::gPatientHasSuffix);
    EXPECT_FALSE(eclaims::gMemberHasSuffix);
    // The same admission is loaded again with the switch on, so the switch alone accounts for the
    // flags turning true.
    turnOn(eclaims::NameSuffixDefaultSwitch);
    frmEligibilityCheck& w = load(noRow);
    EXPECT_TRUE(eclaims::gPatientHasSuffix);
    EXPECT_TRUE(eclaims::gMemberHasSuffix);
    // The switch supplies suffix flags only; the middle-name flags of an admission without a row
    // remain 0.
    EXPECT_EQ(w.PatientMiddleNameNA, 0);
    EXPECT_EQ(w.MemberMiddleNameNA, 0);
}

TEST_F(EligibilityWindow, MiddleNameFlagsTickTheBoxesAndLockTheMembersMiddleName) {
    const QString idNum = sampleAdmission();
    conn->Execute(
        "UPDATE MEDICARE.tbMedMemberEligibility SET PatientMNameUseNA = 1, MemberMNameUseNA = 1 "
        "WHERE IdNum = ?",
        {idNum});
    frmEligibilityCheck& w = load(idNum);
    EXPECT_TRUE(w.chkMiddleNameTag[0]->isChecked());
    EXPECT_TRUE(w.chkMiddleNameTag[1]->isChecked());
    // Only the member's box is checked for locking.
    EXPECT_FALSE(w.txtMemInfo[2]->isEnabled());
    // Loading ran no middle-name handler: the boxes keep what was read.
    EXPECT_EQ(w.txtMemInfo[2]->text(),
              db::GetMemberInfo(w.txtMemInfo[0]->text()).Member.MiddleName);

    // Cleared by the user: emptied and enabled; ticked again: emptied and disabled.
    w.txtMemInfo[2]->setText("X");
    // setChecked signals a change as a user's click would, so the handler runs. The text put in
    // just before makes the emptying visible.
    w.chkMiddleNameTag[1]->setChecked(false);
    EXPECT_TRUE(w.txtMemInfo[2]->isEnabled());
    EXPECT_EQ(w.txtMemInfo[2]->text(), "");
    EXPECT_EQ(w.MemberMiddleNameNA, 0);
    // Filled again because the box is already empty, and ticking could not otherwise be seen to
    // empty it.
    w.txtMemInfo[2]->setText("SANTOS");
    w.chkMiddleNameTag[1]->setChecked(true);
    EXPECT_FALSE(w.txtMemInfo[2]->isEnabled());
    EXPECT_EQ(w.txtMemInfo[2]->text(), "");
    EXPECT_EQ(w.MemberMiddleNameNA, 1);
}

TEST_F(EligibilityWindow, TheHemodialysisOptionTakesTheStoredFlagElseTheRegister) {
    const QString idNum = sampleAdmission();
    // Writes both sources, the stored flag and the register, loads the window and reads the
    // option. Since each call sets both, the calls do not depend on their order.
    const auto optionFor = [&](const QVariant& stored, bool registered) {
        // A null QVariant is stored as NULL, which stands for no stored answer and leaves the
        // decision to the register.
        conn->Execute("UPDATE MEDICARE.tbMedMemberEligibility SET isHemoClaim = ? WHERE IdNum = ?",
                      {stored, idNum});
        // Removed every time, so whether the admission is registered depends on the argument and
        // not on an earlier call.
        conn->Execute("DELETE FROM hemodialysis.tbHemoMaster WHERE IDNum = ?", {idNum});
        if (registered)
            conn->Execute("INSERT INTO hemodialysis.tbHemoMaster (HemoNum, IDNum) VALUES ('T', ?)",
                          {idNum});
        frmEligibilityCheck& w = load(idNum);
        // Exactly one of the two options must be checked; both or neither fails here.
        EXPECT_NE(w.OptIsHemo[0]->isChecked(), w.OptIsHemo[1]->isChecked());
        return w.OptIsHemo[0]->isChecked() ? QString("Yes") : QString("No");
    };
    // The first two calls set flag and register against each other, Y without an entry and N with
    // one, to show that the flag wins. The other two leave the flag NULL.
    EXPECT_EQ(optionFor("Y", false), "Yes");
    EXPECT_EQ(optionFor("N", true), "No");
    EXPECT_EQ(optionFor(QVariant(), true), "Yes");
    EXPECT_EQ(optionFor(QVariant(), false), "No");
    // The last call left neither flag nor register entry, so this further load has to put N in the
    // request too.
    EXPECT_EQ(load(idNum).Request.IsHemodialysis, "N");
}

TEST_F(EligibilityWindow, APatientProblemMakesTheWindowTallerAndShowsTheProblemBelow) {
    frmEligibilityCheck& w = load(sampleAdmission(), "PP01", "FRACTURE, LEFT ARM");
    // The extra height makes room for the problem line, which has no place in the ordinary window.
    EXPECT_EQ(w.height(), eclaims::Twips(frmEligibilityCheck::kProblemHeightTwips));
    EXPECT_FALSE(w.lblWarningMessage->isHidden());
    EXPECT_EQ(w.lblWarningMessage->text(), "Patient's Problem : [PP01] FRACTURE, LEFT ARM");
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_problem").isEmpty());
}

TEST_F(EligibilityWindow, UnderPatientRegistrationTheTimesShowTheAdmissionsTimesOfDay) {
    const QString idNum = sampleAdmission();
    // Loaded first with the switch off; turning it on needs another load before the time boxes
    // appear.
    EXPECT_TRUE(load(idNum).dpAdmTime->isHidden());
    turnOn(eclaims::PatientRegistrationSwitch);
    frmEligibilityCheck& w = load(idNum);
    EXPECT_FALSE(w.dpAdmTime->isHidden());
    EXPECT_FALSE(w.dpDcrTime->isHidden());
    EXPECT_EQ(w.dpAdmTime->time(),
              platform::os::parseDateTime(db::GetForm1PatientInfo(idNum).Confinement.AdmissionDate)
                  .time());
    // Still read-only until the patient is edited.
    EXPECT_FALSE(w.dtpAdmitted->isEnabled());
    EXPECT_FALSE(w.dpAdmTime->isEnabled());
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_registration").isEmpty());
}

// Final, Edit and Save by admission, switch, linked mode and rights. The rights hold in linked
// mode too.
TEST_F(EligibilityWindow, TheModesByAdmissionSwitchLinkedModeAndRights) {
    const QString idNum = sampleAdmission();
    // Five yes-or-no conditions give 32 loads. Linked mode appears in none of the expected values,
    // so it must change nothing here.
    for (bool admission : {true, false})
        for (bool withoutAdmissionSwitch : {false, true})
            for (bool linked : {false, true})
                for (bool right6 : {false, true})
                    for (bool right8 : {false, true}) {
                        // Empties the settings and rereads the switches, so that a switch turned
                        // on in one pass does not carry over into the next.
                        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
                        reloadSwitches();
                        if (withoutAdmissionSwitch)
                            turnOn(eclaims::EligibilityWithoutAdmissionSwitch);
                        eclaims::gLinkedMode = linked;
                        rights(right6, right8);
                        frmEligibilityCheck& w = load(admission ? idNum : QString());
                        // True only without an admission and with the switch on. Without an
                        // admission but with the switch off, Final and Edit still follow the
                        // rights.
                        const bool bare = !admission && withoutAdmissionSwitch;
                        // Names the combination in a failure message, for instance "admission 1
                        // switch 0 linked 1 rights 6-".
                        const std::string c = std::string("admission ") + (admission ? "1" : "0") +
                                              " switch " + (withoutAdmissionSwitch ? "1" : "0") +
                                              " linked " + (linked ? "1" : "0") + " rights " +
                                              (right6 ? "6" : "-") + (right8 ? "8" : "-");
                        EXPECT_EQ(w.optCall[1]->isEnabled(), right6 && !bare) << c;
                        EXPECT_EQ(!w.cmdUpdatePatientInfo->isHidden(), right8 && !bare) << c;
                        // Save depends on the admission alone; neither right, nor the switch, has
                        // a say in it.
                        EXPECT_EQ(w.cmdSaveEligibility->isEnabled(), admission) << c;
                        // Without an admission the patient part stays open for typing.
                        EXPECT_EQ(w.txtPatInfo[0]->isEnabled(), !admission) << c;
                    }
    // The final pass leaves the global true, and later tests would otherwise start in linked mode.
    eclaims::gLinkedMode = false;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(EligibilityWindow, AStoredFinalFlagMakesTheCallTypeFinal) {
    const QString idNum = sampleAdmission();
    conn->Execute("UPDATE MEDICARE.tbMedMemberEligibility SET IsFinal = '1' WHERE IdNum = ?",
                  {idNum});
    frmEligibilityCheck& w = load(idNum);
    EXPECT_EQ(w.Request.CallType, "1");
    // A button that is already checked gives no signal, so option 1 is checked first to make the
    // move to option 0 a real change.
    w.optCall[1]->setChecked(true);
    w.optCall[0]->setChecked(true);
    EXPECT_EQ(w.Request.CallType, "0");
}

TEST_F(EligibilityWindow, MemberTypesOneAndTwoRequireTheEmployerALaterOneEmptiesIt) {
    frmEligibilityCheck& w = load(sampleAdmission());
    w.cmbMemberType->setCurrentIndex(0);
    EXPECT_TRUE(w.EmployerRequired);
    EXPECT_EQ(w.lblEmployerInfo[0]->text(), "* PEN :");
    // Given values so that the change to the third entry, member type 3, can be seen to empty
    // them.
    w.setEmployerText(0, "200012345678");
    w.setEmployerText(2, "CALAMBA");
    w.cmbMemberType->setCurrentIndex(2);
    EXPECT_FALSE(w.EmployerRequired);
    EXPECT_FALSE(w.fraEmployer->isEnabled());
    EXPECT_EQ(w.lblEmployerInfo[0]->text(), "PEN :");
    EXPECT_EQ(w.EmployerText(0), "");
    EXPECT_EQ(w.EmployerText(2), "");
    // Type 2 opens the frame again but does not bring back the employer that type 3 emptied.
    w.cmbMemberType->setCurrentIndex(1);
    EXPECT_TRUE(w.fraEmployer->isEnabled());
    EXPECT_EQ(w.lblEmployerInfo[2]->text(), "* Address :");
    EXPECT_EQ(w.EmployerText(0), "");
}

TEST_F(EligibilityWindow, MemberIsCopiedFromThePatientOnlyWhileTheMemberPinIsEmpty) {
    useFakes();
    zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
    frmEligibilityCheck& w = load(QString());
    // The address is set in the patient record directly, and its ZIP code is one the fake table
    // knows, so the copy can also fill town and region.
    w.Patient.Patient.Address = {"12 RIZAL ST.", "PARIAN", "", "", "4027", ""};
    w.txtPatInfo[0]->setText("JUAN");
    w.txtPatInfo[2]->setText("DELA CRUZ");
    w.txtPatInfo[4]->setText("190512345678");
    w.cmbPatGender->setCurrentIndex(1);
    w.dtpPatBirthDate->setDate(QDate(1980, 3, 15));
    w.cmbPatientIs->setCurrentIndex(1);  // SPOUSE: the member part emptied
    w.cmbPatientIs->setCurrentIndex(0);  // MEMBER
    // The patient's PIN is copied too, which fills the member PIN and so blocks any further
    // copying or emptying by the list.
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN");
    EXPECT_EQ(w.txtMemInfo[3]->text(), "DELA CRUZ");
    EXPECT_EQ(w.cmbMemGender->currentText(), "FEMALE");
    EXPECT_EQ(w.dtpMemBirthDate->date(), QDate(1980, 3, 15));
    EXPECT_EQ(w.txtMemInfo[6]->text(), "PARIAN");
    EXPECT_EQ(w.txtMemInfo[8]->text(), "CALAMBA CITY");
    EXPECT_EQ(w.Request.Member.Address.Region, "REGION IV-A");

    // With a member PIN the list changes nothing.
    w.cmbPatientIs->setCurrentIndex(2);
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN");
    // Setting the list's text runs no handler either.
    w.txtMemInfo[0]->clear();
    // The member PIN has just been emptied, so it no longer holds the handler back; JUAN staying
    // shows that setting the text did not run it.
    w.cmbPatientIs->setCurrentText("SPOUSE");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN");
}

TEST_F(EligibilityWindow, EmptyingTheZipBoxEmptiesTownAndProvinceAtTheNextKey) {
    frmEligibilityCheck& w = load(sampleAdmission());
    // Must hold first, or the empty town at the end would prove nothing.
    ASSERT_FALSE(w.txtMemInfo[8]->text().isEmpty());
    w.txtMemInfo[7]->clear();
    EXPECT_FALSE(w.txtMemInfo[8]->text().isEmpty());
    // The key goes to a different box than the ZIP code, and town and province are still emptied
    // by it.
    QTest::keyClick(w.txtMemInfo[5], Qt::Key_A);
    EXPECT_EQ(w.txtMemInfo[8]->text(), "");
    EXPECT_EQ(w.txtMemInfo[9]->text(), "");
}

TEST_F(EligibilityWindow, TheTypedOpenerOpensTheWindowForTheAdmissionWithOrWithoutAProblem) {
    eclaims::InstallEligibilityWindows();
    // The fixture does not install the openers, so the test does; the guard uninstalls them
    // however the test is left.
    const auto uninstall = qScopeGuard([] { eclaims::UninstallEligibilityWindows(); });
    const QString idNum = sampleAdmission();
    QStringList seen;
    // One callback serves both openings, each adding a line to seen.
    testsupport::whenOpened<frmEligibilityCheck>(sandbox, [&](frmEligibilityCheck& w) {
        // With code and description empty the bars stand together, giving the number followed by
        // "|||loaded".
        seen << w.IdNumber + "|" + w.PPCode() + "|" + w.PPDescription() + "|" +
                    (w.isLoaded() && !w.txtMemInfo[0]->text().isEmpty() ? "loaded" : "empty");
        // Closes the window from within the callback, so that Open returns and the second opening
        // can begin.
        w.cmdExit->click();
    });
    eclaims::EligibilityCheckWindow.Open({idNum, QString(), QString()});
    eclaims::EligibilityCheckWindow.Open({idNum, "PP01", "FRACTURE"});
    EXPECT_EQ(seen, (QStringList{idNum + "|||loaded", idNum + "|PP01|FRACTURE|loaded"}));
    // Each opening loads a window of its own, released after it closed.
    EXPECT_FALSE(frmEligibilityCheck::exists());
}

}  // namespace
