// The eligibility window's keys (Enter in the PIN, ZIP and PEN boxes), its input checks as the
// user sees them, its wait frame, and what loading does when a read cannot be made.

#include <QTest>

#include "eligibility_fixture.h"

namespace {

using eclaims::frmEligibilityCheck;

struct EligibilityKeys : testsupport::EligibilityWindowFixture {
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        useFakes();
        zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
    }
};

TEST_F(EligibilityKeys, EnterInThePinZipAndPenBoxes) {
    frmEligibilityCheck& w = load(QString());
    w.cmbMemberType->setCurrentIndex(0);
    testsupport::showActive(w);

    // An empty PIN box: the member list; cancelled, so the focus goes to its button and Enter
    // moves it on from there.
    w.txtMemInfo[0]->setFocus();
    QTest::keyClick(w.txtMemInfo[0], Qt::Key_Return);
    EXPECT_EQ(memberList->shown, 1);
    // A PIN typed: Enter goes to the last name, no list.
    w.txtMemInfo[0]->setText("190512345678");
    w.txtMemInfo[0]->setFocus();
    QTest::keyClick(w.txtMemInfo[0], Qt::Key_Return);
    EXPECT_EQ(memberList->shown, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.txtMemInfo[3]);

    // Enter in the ZIP box looks the code up.
    w.txtMemInfo[7]->setText("4027");
    w.txtMemInfo[7]->setFocus();
    QTest::keyClick(w.txtMemInfo[7], Qt::Key_Return);
    EXPECT_EQ(w.txtMemInfo[8]->text(), "CALAMBA CITY");

    // The PEN box as the PIN box.
    w.txtEmployerInfo[0]->setFocus();
    QTest::keyClick(w.txtEmployerInfo[0], Qt::Key_Return);
    EXPECT_EQ(employerList->shown, 1);
    w.setEmployerText(0, "200012345678");
    w.txtEmployerInfo[0]->setFocus();
    QTest::keyClick(w.txtEmployerInfo[0], Qt::Key_Return);
    EXPECT_EQ(employerList->shown, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.txtEmployerInfo[1]);

    // The PIN boxes take digits only, the name boxes upper-case what is typed.
    w.txtPatInfo[4]->clear();
    QTest::keyClicks(w.txtPatInfo[4], "19a05");
    EXPECT_EQ(w.txtPatInfo[4]->text(), "1905");
    w.txtMemInfo[3]->clear();
    QTest::keyClicks(w.txtMemInfo[3], "cruz");
    EXPECT_EQ(w.txtMemInfo[3]->text(), "CRUZ");
    // The lists take typing too, upper-cased, without choosing an entry.
    w.cmbPatientIs->setFocus();
    w.cmbPatientIs->lineEdit()->clear();
    QTest::keyClicks(w.cmbPatientIs, "chi");
    EXPECT_EQ(w.cmbPatientIs->currentText().left(3), "CHI");
    EXPECT_EQ(w.cmbPatientIs->currentIndex(), 0);
    // The two web-service links show the hand pointer.
    EXPECT_EQ(w.lblForgotPin->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.lblSearchEmployer->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(EligibilityKeys, AFailedCheckShowsItsMessageOrMovesTheFocus) {
    frmEligibilityCheck& w = load(QString());
    testsupport::showActive(w);
    EXPECT_FALSE(w.ValidateInput());
    EXPECT_EQ(ui().last().text, "Patient PIN cannot be blank!");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
    ui().clear();
    w.txtPatInfo[4]->setText("190598765432");
    EXPECT_FALSE(w.ValidateInput());
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(QApplication::focusWidget(), w.txtPatInfo[2]);
}

TEST_F(EligibilityKeys, TheWaitFrameIsCentredWhileShownAndParkedAfter) {
    frmEligibilityCheck& w = load(QString());
    testsupport::showActive(w);
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_no_admission").isEmpty());
    w.ShowWaitFrame();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "eligibility_wait").isEmpty());
    EXPECT_LE(std::abs(w.fraWait->geometry().center().x() - w.rect().center().x()), 1);
    EXPECT_LE(std::abs(w.fraWait->geometry().center().y() - w.rect().center().y()), 1);
    w.HideWaitFrame();
    EXPECT_EQ(w.fraWait->pos(), QPoint(eclaims::Twips(4080), eclaims::Twips(10000)));
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(EligibilityKeys, WithoutTheHemodialysisRegisterTheWindowStillOpensAtNo) {
    const QString idNum = sampleAdmission();
    conn->Execute("UPDATE MEDICARE.tbMedMemberEligibility SET isHemoClaim = NULL WHERE IdNum = ?",
                  {idNum});
    conn->Execute("DROP TABLE hemodialysis.tbHemoMaster");
    frmEligibilityCheck& w = load(idNum);
    ASSERT_TRUE(ui().anyShown());
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(w.OptIsHemo[1]->isChecked());
    EXPECT_FALSE(w.txtMemInfo[0]->text().isEmpty());
}

TEST_F(EligibilityKeys, AnAdmissionWithoutAMemberStartsWithAnEmptyMemberAndMember) {
    const QString idNum = scalar(
        "SELECT p.IdNum FROM PATIENT_DATA.tbpatient p WHERE p.IdNum NOT IN "
        "(SELECT IDNum FROM MEDICARE.tbMedRelationship) LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    frmEligibilityCheck& w = load(idNum);
    EXPECT_EQ(w.cmbPatientIs->currentText(), "MEMBER");
    EXPECT_EQ(w.txtMemInfo[0]->text(), "");
    EXPECT_EQ(w.EmployerText(0), "");
    // Choosing MEMBER again takes the member part from the patient.
    w.cmbPatientIs->setCurrentIndex(1);
    w.cmbPatientIs->setCurrentIndex(0);
    EXPECT_EQ(w.txtMemInfo[3]->text(), w.txtPatInfo[2]->text());
    EXPECT_EQ(w.txtMemInfo[7]->text(), w.Patient.Patient.Address.ZipCode);
}

}  // namespace
