// Pictures of the claim data entry's five tabs and of the date list, rendered offscreen
// into build/screenshots/ for a look by eye.

#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/confinement.h"

namespace {

using testsupport::kAdmission;
namespace db = eclaims::modLocalDBData;

struct DataEntryScreens : testsupport::DataEntryFixture {};

// Everything is stored before Load, since the window fills its boxes from the database. The
// pictures are only checked for having been written; how they look is left to the eye.
TEST_F(DataEntryScreens, TheTabsAndTheDateListWithSampleData) {
    db::SaveDiagnosis(kAdmission, 1, "PNEUMONIA, UNSPECIFIED", "J18.9", "", "", "", "");
    db::SaveDiagnosis(kAdmission, 2, "ACUTE APPENDICITIS", "K35.8", "APPENDECTOMY", "44970",
                      "06/01/2026", "R");
    eclaims::ConfinementInfo c;
    c.IdNum = kAdmission;
    c.isPatientReferred = "1";
    c.patientDisposition = "T";
    c.accomodationType = "P";
    c.IsHemoProcedure = true;
    // Each date ends with a semicolon. The last one must not count as a further empty entry, so
    // the date list opened below holds two items.
    c.HemoProcedureDates = "06-01-2026;06-04-2026;";
    // Code and name share one column, joined by a semicolon.
    c.NameOfReferralHCI = "H1234;REFERRAL HOSPITAL";
    c.ReferralAddress = "SAMPLE CITY";
    c.pReferredIHCPAccreCode = "H5678;REFERRING CLINIC";
    c.MCPPackageFirst = "01/10/2026";
    c.CataractPreAuth = "PA-5";
    c.NewbornCarePackge = "ENC";
    db::SaveConfinementInfo(c);
    db::SavePatientConsent(kAdmission, {"Y", "06/30/2026", "O", "COUSIN", "I", "", "R"});
    const QString doctor = scalar("SELECT DoctorID FROM BUILD_FILE.tbCoDoctor LIMIT 1");
    // The amounts of both lines add up: 10000 is 4680 plus 5320, and 8000 is 3000 plus 5000.
    db::SaveDoctor(kAdmission, doctor, "", "06/05/2026", "10000", "0", "4680", "5320", "1", 1);
    db::SaveDoctor(kAdmission, doctor, "", "", "8000", "0", "3000", "5000", "12", 2);
    // The fee totals agree with the two doctor lines above: 18000 is 10000 plus 8000, and 7680 is
    // 4680 plus 3000.
    eclaims::ActualCharges charges;
    charges.ActualRoomBoard = 25000;
    charges.HciDiscount = 5000;
    charges.MedRoomBoard = 10920;
    charges.ActualPfFee = 18000;
    charges.BenefitPfFee = 7680;
    charges.PaidBy = "MBC";
    charges.DocPaidBy = "AHC";
    charges.DrugsOutside = 1200;
    db::SaveActualCharges("H1", kAdmission, charges);
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransmittalNum = '15' WHERE IdNum = ?",
                  {kAdmission});
    // The header as the host's claim-data object keeps it.
    for (const auto& [member, value] : QList<std::pair<QString, QString>>{
             {"idNum", kAdmission},
             {"FirstName", "MARIA"},
             {"MiddleName", "LOPEZ"},
             {"LastName", "SANTOS JR."},
             {"AdmissionDate", "06/01/2026 08:30:00"},
             {"DischargedDate", "06/05/2026 14:00:00"},
             {"Diagnosis.AdmissionDiagnosis", "FEVER AND COUGH FOR 3 DAYS"}})
        conn->Execute(
            "INSERT INTO MEDICARE.tbHostClaimRecord (IdNum, Member, Value) VALUES (?, ?, ?)",
            {kAdmission, member, value});
    // With this flag set, the "JR." at the end of the stored last name "SANTOS JR." is shown in
    // the suffix box, as checked after Load.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, PatientHasSuffix) "
        "VALUES (?, 1)",
        {kAdmission});
    window->resize(1400, 820);
    window->Load();
    EXPECT_EQ(window->txtPatInfo[3]->text(), "JR.");
    // Set after Load and never saved, so this text is there for the picture only.
    window->txtPHICBenefits[0]->setText("J18.9");
    testsupport::showActive(*window);
    const char* names[] = {"dataentry_cf2_1_5", "dataentry_cf2_6_7", "dataentry_cf2_8_9",
                           "dataentry_cf2_10", "dataentry_cf2_a_b"};
    // The tab index also picks the file name, so the names must stay in the order of the tabs,
    // with one for each index listed here.
    for (int tab : {0, 1, 2, 3, 4}) {
        window->tabEntry->setCurrentIndex(tab);
        QTest::qWait(50);  // the tab's layout settles before the picture
        EXPECT_FALSE(testsupport::saveScreenshot(window.get(), names[tab]).isEmpty());
    }
    eclaims::frmMultipleDateEntry& list = eclaims::frmMultipleDateEntry::instance();
    // The earlier dates are handed over before Load, which fills the list from them.
    list.setPrevResult(c.HemoProcedureDates);
    list.Load();
    EXPECT_EQ(list.lstBoxMultipleDate->count(), 2);
    EXPECT_FALSE(testsupport::saveScreenshot(&list, "dataentry_date_list").isEmpty());
}

}  // namespace
