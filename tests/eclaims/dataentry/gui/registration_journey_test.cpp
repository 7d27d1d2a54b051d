// An admission made through patient registration goes through the claim data entry into a
// transmittal batch and is listed under it in the submission window, with nothing written to
// the database but by the windows and the module's own saves.

#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/eligibility/gui/eligibility_fixture.h"
#include "eclaims/eligibility/gui/frmPatientDataEntry.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/transmission/gui/frmElectronicClaimSubmission.h"

namespace {

using eclaims::frmDataEntry;
using eclaims::frmPatientDataEntry;
using W = eclaims::frmElectronicClaimSubmission;

struct RegistrationToSubmission : testsupport::DataEntryFixture {
    std::shared_ptr<testsupport::FakeZipCode> zips = std::make_shared<testsupport::FakeZipCode>();
    void SetUp() override {
        DataEntryFixture::SetUp();
        zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
        eclaims::gZipCode = zips;
        eclaims::gMedicareType = hospital.memberTypes;
        eclaims::InstallEligibilityWindows();
    }
    void TearDown() override {
        W::release();
        frmPatientDataEntry::release();
        eclaims::UninstallEligibilityWindows();
        DataEntryFixture::TearDown();
    }
};

TEST_F(RegistrationToSubmission, ARegisteredAdmissionIsSavedIntoABatchAndListedUnderIt) {
    // 1. Registration.
    testsupport::whenOpened<frmPatientDataEntry>(sandbox, [](frmPatientDataEntry& w) {
        w.txtPatInfo[0]->setText("BALAGTAS");
        w.txtPatInfo[1]->setText("FRANCISCO");
        w.txtPatInfo[5]->setText("SAN JOSE");
        w.txtPatInfo[6]->setText("4027");
        w.cmdAction[frmPatientDataEntry::kSave]->click();
    });
    const QString idNum = eclaims::PatientRegistrationWindow.Open().idNum;
    ASSERT_FALSE(idNum.isEmpty());
    ASSERT_FALSE(ui().anyShown()) << ui().last().text;
    const QString hospNum =
        scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum});

    // 2. The eligibility save's member link: a sample member of the first type, as spouse.
    const QString member = scalar(
        "SELECT MemberNumber FROM MEDICARE.tbMedMember WHERE MemberType = '1' "
        "ORDER BY MemberNumber LIMIT 1");
    QString relation = "S";
    ASSERT_TRUE(eclaims::modLocalDBData::SaveMemberRelationship(idNum, member, relation));
    ASSERT_EQ(count("MEDICARE.tbMedPatient", "IdNum = ?", {idNum}), 0);

    // 3. The claim data entry, saved as it opens, the emergency box ticked.
    const QString counter = eclaims::modLocalDBData::GetTransmittalCounter();
    QDate batchDay;
    {
        frmDataEntry w;
        w.setHospNum(hospNum);
        w.setIdNum(idNum);
        w.Load();
        EXPECT_EQ(w.txtBatchNo->text(), counter);
        batchDay = w.dtpBatchDate->date();
        w.chkEmergency->setChecked(true);
        ui().clear();
        ASSERT_TRUE(w.SaveAll()) << (ui().anyShown() ? ui().last().text : QString());
    }
    EXPECT_EQ(rows("SELECT TransmittalNum, MemberType, IsEmergency, HospNum FROM "
                   "MEDICARE.tbMedPatient WHERE IdNum = ?",
                   {idNum}),
              QStringList{counter + "|1|Y|" + hospNum});
    EXPECT_NE(eclaims::modLocalDBData::GetTransmittalCounter(), counter);

    // 4. The submission window lists the batch of that day and the admission under it.
    W& s = W::instance();
    s.Load();
    s.cmbMemberType->setCurrentIndex(0);
    s.dtpTransmittalDate->setDate(batchDay);
    s.cmdDisplay_Click();
    int batchRow = 0;
    for (int r = 1; r < s.grdBatchList->Rows(); ++r)
        if (s.grdBatchList->TextMatrix(r, 1) == counter) batchRow = r;
    ASSERT_GT(batchRow, 0);
    s.grdBatchList->setRow(batchRow);
    emit s.grdBatchList->cellClicked(batchRow - 1, 1);
    QStringList listed;
    for (int r = 1; r < s.grdClaimList->Rows(); ++r)
        listed << s.grdClaimList->TextMatrix(r, W::kAdmission);
    EXPECT_TRUE(listed.contains(idNum)) << listed.join(",").toStdString();
}

}  // namespace
