// The confinement details, the date list and the consent of the claim data entry: a record
// loaded and saved unedited comes back whole, the options clear and enable their boxes, the
// date list hands back what OK and Cancel give, and the consent's clicks store their codes.

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/confinement.h"
#include "platform/os/os.h"

namespace {

using eclaims::ConfinementInfo;
using eclaims::frmMultipleDateEntry;
using eclaims::PatientConsent;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;
using testsupport::whenOpened;
namespace db = eclaims::modLocalDBData;

ConfinementInfo fullRecord() {
    ConfinementInfo c;
    c.IdNum = kAdmission;
    c.isPatientReferred = "1";
    c.patientDisposition = "T";
    c.accomodationType = "P";
    c.IsHemoProcedure = true;
    c.IsRLINACProcedure = true;
    c.IsChemoProcedure = true;
    c.HemoProcedureDates = "06-01-2026;06-04-2026;";
    c.PDProcedureDates = "05-02-2026;";
    c.RLINACProcedureDates = "05-03-2026;";
    c.RCOBALTProcedureDates = "05-04-2026;";
    c.BTProcedureDates = "05-05-2026;";
    c.BrachyProcedureDates = "05-06-2026;";
    c.ChemoProcedureDates = "05-07-2026;";
    c.SDProcedureDates = "05-08-2026;";
    c.MCPPackageFirst = "01/10/2026";
    c.MCPPackageSecond = "02/10/2026";
    c.MCPPackageThird = "03/10/2026";
    c.MCPPackageFourth = "04/10/2026";
    c.tbDotsPackge = "M";
    c.NTPCardNo = "NTP-1";
    c.NewbornCarePackge = "ENC";
    c.ENewbornCareIDON = "1";
    c.ENewbornCareEStSC = "0";
    c.ENewbornCareTCC = "1";
    c.ENewbornCareEP = "0";
    c.ENewbornCareWotN = "1";
    c.ENewbornCareVkA = "0";
    c.ENewbornCareBCGV = "1";
    c.ENewbornCareNsoMBfEBFI = "0";
    c.ENewbornCareHepaB = "1";
    c.NameOfReferralHCI = "H1234;REFERRAL HOSPITAL";
    c.ReferralAddress = "SAMPLE CITY";
    c.ReferralReason = "NO ICU";
    c.ZBPCode = "Z001";
    c.ABPackageDayZero = "06/01/2026";
    c.ABPackageDayThree = "06/04/2026";
    c.ABPackageDaySeven = "06/08/2026";
    c.ABPackageRIG = "06/02/2026";
    c.ABPackageOthers = "06/03/2026";
    c.LMPPackage = "03/01/2026";
    c.LaboratoryNumber = "LAB-9";
    c.NCPFilterCardNo = "FC-7";
    c.CataractPreAuth = "PA-5";
    c.LeftEyeIOLStickerNumber = "L-1";
    c.LeftEyeIOLExpiryDate = "12/31/2027";
    c.RightEyeIOLStickerNumber = "R-1";
    c.RightEyeIOLExpiryDate = "11/30/2027";
    c.pReferredIHCPAccreCode = "H5678;REFERRING CLINIC";
    return c;
}

struct Confinement : DataEntryFixture {
    ConfinementInfo saved() {
        ConfinementInfo c = db::GetConfinementInfo(kAdmission);
        c.IdNum = kAdmission;
        return c;
    }
};

TEST_F(Confinement, AFullRecordLoadedAndSavedUneditedComesBackUnchanged) {
    db::SaveConfinementInfo(fullRecord());
    window->InitConfinementInfo();
    EXPECT_EQ(window->txtReferral[0]->text(), "H1234");
    EXPECT_EQ(window->txtReferred[1]->text(), "REFERRING CLINIC");
    EXPECT_TRUE(window->cmdAddDate[0]->isEnabled());
    EXPECT_FALSE(window->cmdAddDate[1]->isEnabled());
    window->SaveConfinement();
    EXPECT_EQ(saved(), fullRecord());
}

TEST_F(Confinement, AnEmptyRecordSavesTheNoDateValueInTheTwelvePickers) {
    window->InitConfinementInfo();
    EXPECT_TRUE(window->optReferred[0]->isChecked());
    EXPECT_EQ(window->dtpLMP->text().trimmed(), "") << "the no-date value is shown blank";
    window->SaveConfinement();
    const ConfinementInfo c = saved();
    for (const QString& d :
         {c.MCPPackageFirst, c.MCPPackageSecond, c.MCPPackageThird, c.MCPPackageFourth,
          c.ABPackageDayZero, c.ABPackageDayThree, c.ABPackageDaySeven, c.ABPackageRIG,
          c.ABPackageOthers, c.LMPPackage, c.LeftEyeIOLExpiryDate, c.RightEyeIOLExpiryDate})
        EXPECT_EQ(d, "01/01/1900");
    EXPECT_EQ(c.isPatientReferred, "0");
    EXPECT_EQ(c.patientDisposition, "");
    EXPECT_EQ(c.accomodationType, "N");
    EXPECT_EQ(c.NameOfReferralHCI, ";");
    EXPECT_EQ(c.NewbornCarePackge, "ABC");
    EXPECT_EQ(c.ENewbornCareHepaB, "0");
}

TEST_F(Confinement, OptionsAndBoxesSaveWhatTheyShow) {
    const struct {
        const char* what;
        std::function<void(ConfinementInfo&)> stored;
        std::function<void(eclaims::frmDataEntry&)> edit;
        std::function<void(const ConfinementInfo&, eclaims::frmDataEntry&)> check;
    } cases[] = {
        {"only the screening test", [](ConfinementInfo& c) { c.NewbornCarePackge = "ANC"; },
         [](eclaims::frmDataEntry&) {},
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_EQ(c.NewbornCarePackge, "ANC");
             EXPECT_TRUE(w.chkNewbornCarePackage[2]->isChecked());
             EXPECT_FALSE(w.chkNewbornCarePackage[0]->isChecked());
             EXPECT_FALSE(w.chkNewbornCarePackage[1]->isChecked());
         }},
        {"a referral HCI without ';'",
         [](ConfinementInfo& c) {
             c.patientDisposition = "T";
             c.NameOfReferralHCI = "H1234 ONLY";
         },
         [](eclaims::frmDataEntry&) {},
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_EQ(w.txtReferral[0]->text(), "H1234 ONLY");
             EXPECT_EQ(w.txtReferral[1]->text(), "");
             EXPECT_EQ(c.NameOfReferralHCI, "H1234 ONLY;");
         }},
        {"Expired after Transferred/Referred",
         [](ConfinementInfo& c) {
             c.patientDisposition = "T";
             c.NameOfReferralHCI = "H1;HCI";
             c.ReferralAddress = "ADDRESS";
         },
         [](eclaims::frmDataEntry& w) { w.optDisposition[4]->click(); },
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_FALSE(w.txtReferral[0]->isEnabled());
             EXPECT_EQ(c.patientDisposition, "E");
             EXPECT_EQ(c.NameOfReferralHCI, ";");
             EXPECT_EQ(c.ReferralAddress, "");
         }},
        {"both TB DOTS boxes", [](ConfinementInfo&) {},
         [](eclaims::frmDataEntry& w) {
             w.chkTBDots[0]->click();
             w.chkTBDots[1]->click();
         },
         [](const ConfinementInfo& c, eclaims::frmDataEntry&) { EXPECT_EQ(c.tbDotsPackge, "M"); }},
        {"a disposition outside I;R;H;A;E;T",
         [](ConfinementInfo& c) { c.patientDisposition = "X"; }, [](eclaims::frmDataEntry&) {},
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_EQ(eclaims::SelectedOption(w.optDisposition), -1);
             EXPECT_EQ(c.patientDisposition, "");
         }},
        {"unticking keeps the dates",
         [](ConfinementInfo& c) {
             c.IsPDProcedure = true;
             c.PDProcedureDates = "05-02-2026;";
         },
         [](eclaims::frmDataEntry& w) { w.chkSpecialConsideration[1]->click(); },
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_FALSE(w.cmdAddDate[1]->isEnabled());
             EXPECT_FALSE(c.IsPDProcedure);
             EXPECT_EQ(c.PDProcedureDates, "05-02-2026;");
         }},
        {"NO after YES empties the referring HCI",
         [](ConfinementInfo& c) {
             c.isPatientReferred = "TRUE";
             c.pReferredIHCPAccreCode = "H5;CLINIC";
         },
         [](eclaims::frmDataEntry& w) {
             EXPECT_TRUE(w.txtReferred[0]->isEnabled());
             w.optReferred[0]->click();
         },
         [](const ConfinementInfo& c, eclaims::frmDataEntry& w) {
             EXPECT_FALSE(w.txtReferred[0]->isEnabled());
             EXPECT_EQ(c.isPatientReferred, "0");
             EXPECT_EQ(c.pReferredIHCPAccreCode, ";");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfinementInfo stored;
        stored.IdNum = kAdmission;
        c.stored(stored);
        db::SaveConfinementInfo(stored);
        reopen();
        c.edit(*window);
        window->SaveConfinement();
        c.check(saved(), *window);
    }
}

TEST_F(Confinement, TheDateListGivesBackWhatOkAndCancelSay) {
    const struct {
        QString prev;
        QStringList listed;
        QString picker;  // "" for today
        QString ok;
    } cases[] = {
        {"", {}, "", ""},
        {"01-05-2021;01-06-2021;",
         {"01-05-2021", "01-06-2021"},
         "01-06-2021",
         "01-05-2021;01-06-2021;"},
        {"01-05-2021", {}, "", ""},
        {"1/5/2021;2021-01-06;",
         {"01-05-2021", "01-06-2021"},
         "01-06-2021",
         "01-05-2021;01-06-2021;"},
        {"01-05-2021;NOT A DATE;12-31-2016;",
         {"01-05-2021", "NOT A DATE", "12-31-2016"},
         "01-05-2021",
         "01-05-2021;NOT A DATE;12-31-2016;"},
    };
    const QString today = platform::os::today().toString("MM-dd-yyyy");
    for (const auto& c : cases) {
        for (bool ok : {true, false}) {
            QStringList listed;
            QString picker;
            whenOpened<frmMultipleDateEntry>(sandbox, [&](frmMultipleDateEntry& w) {
                for (int i = 0; i < w.lstBoxMultipleDate->count(); ++i)
                    listed << w.lstBoxMultipleDate->item(i)->text();
                picker = w.dtpDate->text();
                w.cmdAction_Click(ok ? frmMultipleDateEntry::kOk : frmMultipleDateEntry::kCancel);
            });
            const QString result = frmMultipleDateEntry::Open(c.prev);
            EXPECT_EQ(listed, c.listed) << c.prev.toStdString();
            EXPECT_EQ(picker, c.picker.isEmpty() ? today : c.picker) << c.prev.toStdString();
            EXPECT_EQ(result, ok ? c.ok : c.prev) << c.prev.toStdString();
        }
    }
}

TEST_F(Confinement, TheDateListAddsOnceRemovesTheSelectionAndTheCloseBoxCancels) {
    const QString prev = "01-05-2021;";
    whenOpened<frmMultipleDateEntry>(sandbox, [](frmMultipleDateEntry& w) {
        w.dtpDate->setDate(QDate(2021, 1, 9));
        w.cmdAction_Click(frmMultipleDateEntry::kAdd);
        w.cmdAction_Click(frmMultipleDateEntry::kAdd);  // already listed
        w.dtpDate->setDate(QDate(2021, 1, 7));
        w.cmdAction_Click(frmMultipleDateEntry::kAdd);
        EXPECT_FALSE(w.cmdAction[frmMultipleDateEntry::kRemove]->isEnabled());
        w.lstBoxMultipleDate->setCurrentRow(0);
        w.lstBoxMultipleDate_Click();
        ASSERT_TRUE(w.cmdAction[frmMultipleDateEntry::kRemove]->isEnabled());
        w.cmdAction[frmMultipleDateEntry::kRemove]->click();
        EXPECT_FALSE(w.cmdAction[frmMultipleDateEntry::kRemove]->isEnabled());
        w.cmdAction_Click(frmMultipleDateEntry::kOk);
    });
    EXPECT_EQ(frmMultipleDateEntry::Open(prev), "01-09-2021;01-07-2021;");

    whenOpened<frmMultipleDateEntry>(sandbox, [](frmMultipleDateEntry& w) {
        w.cmdAction_Click(frmMultipleDateEntry::kAdd);
        w.close();
    });
    EXPECT_EQ(frmMultipleDateEntry::Open(prev), prev);

    // Through the data entry: the chemotherapy box takes the list.
    reopen();
    window->chkSpecialConsideration[6]->click();
    ASSERT_TRUE(window->cmdAddDate[6]->isEnabled());
    whenOpened<frmMultipleDateEntry>(sandbox, [](frmMultipleDateEntry& w) {
        w.dtpDate->setDate(QDate(2026, 6, 1));
        w.cmdAction_Click(frmMultipleDateEntry::kAdd);
        w.cmdAction_Click(frmMultipleDateEntry::kOk);
    });
    window->cmdAddDate[6]->click();
    EXPECT_EQ(window->txtSpecialConsideration[6]->text(), "06-01-2026;");
}

TEST_F(Confinement, ConsentClicksStoreTheirCodes) {
    using W = eclaims::frmDataEntry;
    const struct {
        const char* what;
        PatientConsent stored;
        std::function<void(W&)> clicks;
        PatientConsent expected;  // the date signed is not compared
        std::function<void(W&)> check;
    } cases[] = {
        {"Parent selects the incapacitated patient",
         {},
         [](W& w) { w.optRepresentativeRel[2]->click(); },
         {"N", "", "P", "", "I", "", ""},
         {}},
        {"Others with a description, reopened enabled",
         {"N", "06/30/2026", "O", "BROTHER-IN-LAW", "", "", ""},
         [](W& w) { EXPECT_TRUE(w.txtRelationshipDescription->isEnabled()); },
         {"N", "", "O", "BROTHER-IN-LAW", "", "", ""},
         {}},
        {"N/A after Others",
         {"N", "06/30/2026", "O", "COUSIN", "O", "TRAVEL", "R"},
         [](W& w) { w.optRepresentativeRel[5]->click(); },
         {"N", "", "", "", "", "", "R"},
         [](W& w) {
             EXPECT_FALSE(w.txtRelationshipDescription->isEnabled());
             EXPECT_TRUE(w.optReasonForSigning[2]->isChecked());
         }},
        {"Others as reason, then incapacitated",
         {"Y", "06/30/2026", "S", "", "O", "ABROAD", "P"},
         [](W& w) {
             EXPECT_EQ(w.txtReasonforSigning->text(), "ABROAD");
             w.optReasonForSigning[0]->click();
         },
         {"Y", "", "S", "", "I", "", "P"},
         [](W& w) { EXPECT_FALSE(w.txtReasonforSigning->isEnabled()); }},
        {"thumbmark by the representative, and an unknown thumbmark code",
         {"N", "06/30/2026", "C", "", "I", "", "Q"},
         [](W& w) {
             EXPECT_EQ(eclaims::SelectedOption(w.optThumbMark), -1);
             w.optThumbMark[1]->click();
         },
         {"N", "", "C", "", "I", "", "R"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::SavePatientConsent(kAdmission, c.stored);
        reopen();
        c.clicks(*window);
        if (c.check) c.check(*window);
        window->SaveConsent();
        PatientConsent back = db::GetPatientConsent(kAdmission);
        back.AprDateSigned.clear();
        EXPECT_EQ(back, c.expected);
    }

    // Nothing stored: the database's date comes back as "mm-dd-yyyy".
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET AprDateSigned = NULL WHERE IdNum = ?",
                  {kAdmission});
    const QDate dbToday =
        eclaims::modUtils::ParseDateText(db::GetPatientConsent(kAdmission).AprDateSigned).date();
    ASSERT_TRUE(dbToday.isValid());
    reopen();
    window->SaveConsent();
    EXPECT_EQ(
        scalar("SELECT AprDateSigned FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {kAdmission}),
        dbToday.toString("yyyy-MM-dd") + " 00:00:00");
}

}  // namespace
