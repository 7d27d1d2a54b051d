// The eligibility window over the sample hospital: the user's choice of "MEMBER" in the
// patient-is list even when it is already shown, a patient whose name carries a suffix compared
// with himself as the member, the sample's dependants with their own PINs, and the QR row of a
// first call that brought no answer.

#include <QAbstractItemView>
#include <QTest>

#include "call_fixture.h"
#include "eclaims/eligibility/eligibility_request.h"
#include "eclaims/hospitaldb/patients.h"
#include "host/db/hospital.h"

namespace {

using eclaims::frmEligibilityCheck;
using testsupport::EligibilityCall;
using testsupport::EligibilityWindowFixture;

struct EligibilityPatient : EligibilityWindowFixture {};

// Chooses the list's item `row` with the mouse, as the user does, from its drop-down list.
void chooseWithMouse(QComboBox* list, int row) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QCoreApplication::processEvents();
}

TEST_F(EligibilityPatient, ChoosingMemberAgainTakesTheMemberFromThePatient) {
    const QString idNum = scalar(
        "SELECT p.IdNum FROM PATIENT_DATA.tbpatient p WHERE p.IdNum NOT IN "
        "(SELECT IDNum FROM MEDICARE.tbMedRelationship) ORDER BY p.IdNum LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    frmEligibilityCheck& w = load(idNum);
    w.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.cmbPatientIs->currentText(), "MEMBER");
    ASSERT_EQ(w.txtMemInfo[0]->text(), "");
    w.txtPatInfo[4]->setText("190512345678");
    ASSERT_FALSE(w.txtPatInfo[2]->text().isEmpty());

    chooseWithMouse(w.cmbPatientIs, 0);
    EXPECT_EQ(w.cmbPatientIs->currentText(), "MEMBER");
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_EQ(w.txtMemInfo[3]->text(), w.txtPatInfo[2]->text());
    EXPECT_EQ(w.txtMemInfo[1]->text(), w.txtPatInfo[0]->text());

    // A change of item by the user runs the handler once: SPOUSE empties the member part (the
    // PIN box too, so that the next choice acts again), MEMBER takes it again.
    w.txtMemInfo[0]->clear();
    chooseWithMouse(w.cmbPatientIs, 1);
    EXPECT_EQ(w.cmbPatientIs->currentText(), "SPOUSE");
    EXPECT_EQ(w.txtMemInfo[3]->text(), "");
    chooseWithMouse(w.cmbPatientIs, 0);
    EXPECT_EQ(w.txtMemInfo[3]->text(), w.txtPatInfo[2]->text());
    w.hide();
}

TEST_F(EligibilityPatient, APatientWithASuffixWhoIsTheMemberComparesEqualToHimself) {
    // The sample hospital keeps suffixes inside the names and runs with the switch that splits
    // them off for admissions without an eligibility row; the fixture starts with every switch
    // off, so it is turned on here as the sample has it.
    {
        testsupport::TempDir fresh;
        host::freshHospitalCopy(fresh.path());
        auto shipped = platform::db::Connection::open(fresh.path());
        EXPECT_FALSE(shipped
                         ->OpenClient("SELECT Id FROM MEDICARE.tbMedEClaimsProgramSettings "
                                      "WHERE Id = ?",
                                      {QString(eclaims::NameSuffixDefaultSwitch)})
                         .eof());
    }
    turnOn(eclaims::NameSuffixDefaultSwitch);

    // The sample's member "AGUSTIN II, ARNEL", admitted as himself, with no eligibility row yet.
    const QString idNum = "100059";
    ASSERT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = ?", {idNum}), 0);
    frmEligibilityCheck& w = load(idNum);
    ASSERT_EQ(w.cmbPatientIs->currentText(), "MEMBER");
    EXPECT_EQ(w.txtPatInfo[2]->text(), "AGUSTIN");
    EXPECT_EQ(w.txtPatInfo[0]->text(), "ARNEL");
    EXPECT_EQ(w.txtPatInfo[3]->text(), "II");
    EXPECT_EQ(w.txtMemInfo[3]->text(), "AGUSTIN");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "ARNEL");
    EXPECT_EQ(w.txtMemInfo[4]->text(), "II");

    // Every sample member with a suffix admitted as himself compares equal to himself.
    const QStringList selves = rows(
        "SELECT r.IDNum FROM MEDICARE.tbMedRelationship r JOIN MEDICARE.tbMedMember m "
        "ON m.MemberNumber = r.MemberNumber WHERE COALESCE(r.Relationship, '') IN ('', 'M') "
        "AND (m.FirstName LIKE '% JR.' OR m.FirstName LIKE '% SR.' OR m.FirstName LIKE '% II' "
        "OR m.FirstName LIKE '% III') ORDER BY r.IDNum");
    ASSERT_TRUE(selves.contains(idNum));
    for (const QString& self : selves) {
        frmEligibilityCheck& each = load(self);
        const eclaims::InputCheck check =
            eclaims::ValidateInput(each.Boxes(), each.EmployerRequired);
        EXPECT_FALSE(check.message.startsWith("Discrepancy"))
            << self.toStdString() << ": " << check.message.toStdString();
        EXPECT_FALSE(each.txtMemInfo[4]->text().isEmpty()) << self.toStdString();
    }
}

TEST_F(EligibilityPatient, EverySampleDependantHasAPinOfTheirOwn) {
    const QStringList dependants = rows(
        "SELECT r.IDNum FROM MEDICARE.tbMedRelationship r "
        "WHERE COALESCE(r.Relationship, '') NOT IN ('', 'M') ORDER BY r.IDNum");
    ASSERT_GT(dependants.size(), 50);
    eclaims::gSuffixForPatient = true;
    QStringList withoutPin;
    for (const QString& idNum : dependants) {
        const QString pin = eclaims::modLocalDBData::GetForm1PatientInfo(idNum).Patient.Pin;
        if (QString(pin).remove('-').trimmed().size() != 12) withoutPin << idNum;
    }
    EXPECT_EQ(withoutPin, QStringList());
}

struct EligibilityFirstCall : EligibilityCall {};

TEST_F(EligibilityFirstCall, AFirstCallWithNoAnswerStoresTheEmptyQrCodeWithoutASecondBox) {
    const QString idNum = scalar(
        "SELECT r.IDNum FROM MEDICARE.tbMedRelationship r WHERE r.IDNum NOT IN "
        "(SELECT IdNum FROM MEDICARE.tbMedMemberEligibility) ORDER BY r.IDNum LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    conn->Execute("DELETE FROM Patient_Files.tbQRCodes");
    frmEligibilityCheck& w = ready(load(idNum));
    ASSERT_TRUE(w.Result.xml.isEmpty());
    pointAtClosedPort();
    w.cmdCheck_Click();
    EXPECT_TRUE(w.Result.xml.isEmpty());
    int boxes = 0;
    for (const auto& m : ui().shown()) {
        EXPECT_FALSE(m.text.startsWith("GenerateQR")) << m.text.toStdString();
        if (!m.text.startsWith("DISCREPANCIES")) ++boxes;
    }
    EXPECT_EQ(boxes, 1);  // the call's own failure
    EXPECT_EQ(rows("SELECT COALESCE(QRCodeValue, '<null>'), COALESCE(QRCodeURL, '<null>') "
                   "FROM Patient_Files.tbQRCodes WHERE IDKey = ?",
                   {idNum}),
              QStringList{"|"});
    EXPECT_FALSE(w.imgQR->pixmap().isNull());
}

}  // namespace
