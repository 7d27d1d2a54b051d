// The eligibility window's look-ups with scripted host lists and records, the two web-service
// dialogs closed without a choice, and the member's PIN found through the stand-in insurer.

#include "components/components.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eligibility_fixture.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "support/insurer.h"

namespace {

using eclaims::frmEligibilityCheck;
using testsupport::whenOpened;

// Two ZIP codes are known to the scripted host, so a test can fill the boxes from one and then see
// whether the next look-up replaces or clears every part.
struct EligibilityLookups : testsupport::EligibilityWindowFixture {
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        useFakes();
        zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
        zips->known["1100"] = {"QUEZON CITY", "METRO MANILA", "NCR"};
    }
    // The region is read from the window's request while the other three come from boxes.
    // Comparing all four as one list also catches a region left behind in the request after the
    // boxes were cleared.
    QStringList zipBoxes(frmEligibilityCheck& w) {
        return {w.txtMemInfo[7]->text(), w.txtMemInfo[8]->text(), w.txtMemInfo[9]->text(),
                w.Request.Member.Address.Region};
    }
};

TEST_F(EligibilityLookups, TheZipLookUpAsksTheListOnlyForATextThatIsNoNumber) {
    frmEligibilityCheck& w = load(QString());
    // `list` holds the codes the scripted ZIP list hands back, one for each time it opens; with
    // none left it counts as cancelled. In the last row "9999" is unknown, so the list opens and
    // gives "8888", also unknown, then opens again and gives "4027": two showings and a full set
    // of boxes. An unknown code with a cancelled list clears the typed code as well.
    const struct {
        const char* name;
        const char* typed;
        std::deque<QString> list;
        int listShown;
        QStringList boxes;
    } cases[] = {
        {"numeric, known", "4027", {}, 0, {"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"}},
        {"a letter opens the list",
         "40A7",
         {"1100"},
         1,
         {"1100", "QUEZON CITY", "METRO MANILA", "NCR"}},
        {"empty, list cancelled", "", {}, 1, {"", "", "", ""}},
        {"unknown, then the list cancelled", "9999", {}, 1, {"", "", "", ""}},
        {"unknown twice, then a known one",
         "9999",
         {"8888", "4027"},
         2,
         {"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"}},
    };
    for (const auto& c : cases) {
        w.txtMemInfo[7]->setText("1100");
        w.cmdZipCode_Click();  // a member before: its town, province and region
        // Reset after the look-up that fills the boxes, so that the count covers only the click of
        // the row itself.
        zipList->shown = 0;
        zipList->answers = c.list;
        w.txtMemInfo[7]->setText(c.typed);
        w.cmdZipCode->click();
        EXPECT_EQ(zipList->shown, c.listShown) << c.name;
        EXPECT_EQ(zipBoxes(w), c.boxes) << c.name;
    }
    // No row may bring up a message, not even an unknown code or a cancelled list.
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(EligibilityLookups, AMemberFromTheHostsListFillsTheMemberAndEmployer) {
    eclaims::MemberInfo juan;
    // The record's number has dashes, but the key it is filed under and the number the list
    // returns have none. The number box is expected to hold the twelve bare digits.
    juan.MemberNumber = "1905-1234-5678";
    // The suffix sits inside the first name and the suffix field is empty, which the has-suffix
    // flag below depends on. Town, province and region are empty too, so the values expected for
    // them can only come from looking up "4027".
    juan.Member = {"", "JUAN JR.",   "DELA CRUZ", "SANTOS",
                   "", "03/15/1980", "M",         {"12 RIZAL ST.", "PARIAN", "", "", "4027", ""}};
    juan.Employer = {"200012345678", "MABUHAY FOODS", "CALAMBA CITY"};
    medicare->theMember->known["190512345678"] = juan;
    // A copy, so the second member differs only in number, first name and ZIP code, and what
    // changes in the boxes can be traced to those.
    eclaims::MemberInfo pedro = juan;
    pedro.MemberNumber = "190599999999";
    pedro.Member.FirstName = "PEDRO";
    pedro.Member.Address.ZipCode = "0000";  // a code the host does not know
    medicare->theMember->known["190599999999"] = pedro;

    frmEligibilityCheck& w = load(QString());
    w.cmbMemberType->setCurrentIndex(0);
    // The flag is global and decides whether the first name is split, so each part of the test
    // sets it before its click.
    eclaims::gMemberHasSuffix = false;
    memberList->answers = {"190512345678"};
    w.cmdMemPIN->click();
    // Position 0 of the combo box goes with item 1 of the member types, because that collection is
    // counted from one; the list is opened with that type's key.
    EXPECT_EQ(memberList->typeKeys,
              (QStringList{hospital.memberTypes->AllTypes()->item(1)->Key()}));
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN JR.");
    EXPECT_EQ(w.txtMemInfo[4]->text(), "");  // the member's has-suffix flag is off
    EXPECT_EQ(w.txtMemInfo[3]->text(), "DELA CRUZ");
    EXPECT_EQ(w.txtMemInfo[6]->text(), "PARIAN");
    EXPECT_EQ(zipBoxes(w), (QStringList{"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"}));
    EXPECT_EQ(w.dtpMemBirthDate->date(), QDate(1980, 3, 15));
    // The employer boxes are filled from the member's own record; the employer list is not
    // scripted in this test.
    EXPECT_EQ(w.EmployerText(0), "200012345678");
    EXPECT_EQ(w.EmployerText(2), "CALAMBA CITY");

    // The next member's ZIP code is unknown: no town, province or region of the one before.
    memberList->answers = {"190599999999"};
    w.cmdMemPIN->click();
    EXPECT_EQ(w.txtMemInfo[1]->text(), "PEDRO");
    // The unknown code itself stays in its box, unlike after the ZIP button, where a cancelled
    // list empties it.
    EXPECT_EQ(zipBoxes(w), (QStringList{"0000", "", "", ""}));
    w.BuildRequest();
    // With no town to join, street and barangay are followed directly by the separator that a
    // missing province leaves at the end.
    EXPECT_EQ(w.Request.MemberAddress, "12 RIZAL ST., PARIAN, ");

    // With the flag on, the suffix comes off the first name; the name box keeps it.
    eclaims::gMemberHasSuffix = true;
    memberList->answers = {"190512345678"};
    w.cmdMemPIN->click();
    EXPECT_EQ(w.txtMemInfo[4]->text(), "JR.");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN JR.");

    // Cancelled, or a number the host does not know: nothing changes.
    memberList->answers = {};
    w.cmdMemPIN->click();
    memberList->answers = {"000000000000"};
    w.cmdMemPIN->click();
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(EligibilityLookups, TheEmployerListIsAskedAgainUntilAKnownEmployerOrCancel) {
    medicare->theMember->employer->known["200012345678"] = {"200012345678", "MABUHAY FOODS",
                                                            "CALAMBA CITY"};
    frmEligibilityCheck& w = load(QString());
    w.cmbMemberType->setCurrentIndex(0);
    // "999" is not known to the host, so the list has to come back for the second answer.
    employerList->answers = {"999", "200012345678"};
    w.cmdEmployerSearch->click();
    EXPECT_EQ(employerList->shown, 2);
    EXPECT_EQ(w.EmployerText(1), "MABUHAY FOODS");
    employerList->shown = 0;
    // Only one answer this time: the unknown "999" reopens the list, which then has nothing left
    // and counts as cancelled, making two showings again.
    employerList->answers = {"999"};
    w.cmdEmployerSearch->click();
    EXPECT_EQ(employerList->shown, 2);
    // Cancelling empties the employer found by the first click, whereas cancelling the member list
    // leaves the member as it was.
    EXPECT_EQ(w.EmployerText(0), "");
    EXPECT_EQ(w.EmployerText(1), "");
}

TEST_F(EligibilityLookups, TheWebServiceDialogsClosedWithoutAChoice) {
    frmEligibilityCheck& w = load(QString());
    w.cmbMemberType->setCurrentIndex(0);
    w.txtMemInfo[0]->setText("190512345678");
    w.txtMemInfo[1]->setText("JUAN");
    w.txtMemInfo[3]->setText("DELA CRUZ");
    w.dtpMemBirthDate->setDate(QDate(1980, 3, 15));
    QString askedFor;
    // The handler has to be in place before the click, because the click returns only after the
    // dialog has been closed.
    whenOpened<eclaims::PersonNumberWindow>(
        sandbox, "frmPinVerificationUtility", [&](eclaims::PersonNumberWindow& d) {
            // Nothing is typed in the dialog, so a last name found here was passed in from the
            // member's boxes.
            askedFor = d.txtInfo[eclaims::PersonNumberWindow::kMemberLastName]->text();
            d.cmdCancel->click();
        });
    w.lblForgotPin_Click();
    EXPECT_EQ(askedFor, "DELA CRUZ");
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_EQ(w.txtMemInfo[1]->text(), "JUAN");
    EXPECT_EQ(w.dtpMemBirthDate->date(), QDate(1980, 3, 15));

    // The employer dialog's close box: the PEN and name typed there come back, with the
    // address this window passed in.
    w.setEmployerText(2, "CALAMBA CITY");
    whenOpened<eclaims::frmEmployerSearch>(sandbox, [](eclaims::frmEmployerSearch& d) {
        d.txtEmployerInfo[0]->setText("200012345678");
        d.txtEmployerInfo[1]->setText("MABUHAY FOODS");
        d.close();
    });
    w.lblSearchEmployer_Click();
    EXPECT_EQ(w.EmployerText(0), "200012345678");
    EXPECT_EQ(w.EmployerText(1), "MABUHAY FOODS");
    EXPECT_EQ(w.EmployerText(2), "CALAMBA CITY");
    // Each dialog ran exactly once and in this order, so neither click opened a further one.
    EXPECT_EQ(sandbox.modal().ran(),
              (QStringList{"frmPinVerificationUtility", "frmEmployerSearch"}));
}

// ---- against the stand-in insurer ------------------------------------------------------------

struct EligibilityPinOnline : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;
    void SetUp() override {
        // Set ahead of the base set-up, so that it is already in force when that runs.
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        // Settings loaded earlier are dropped and read again once the module has been pointed at
        // the server; read before that, they would still hold the former values.
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
        eclaims::InstallWebServiceWindows();
    }
    void TearDown() override {
        // The windows go before the base fixture takes its world down, and the server goes last,
        // so nothing loses the service it talks to while it is still up. Both windows are shared
        // instances, and without the release their text would carry over into a later test.
        eclaims::UninstallWebServiceWindows();
        frmEligibilityCheck::release();
        eclaims::PersonNumberWindow::release(eclaims::PersonNumberWindow::Use::MemberPin);
        StartupFixture::TearDown();
        server.reset();
    }
};

TEST_F(EligibilityPinOnline, GetPinOnlineFillsASampleMembersPin) {
    frmEligibilityCheck& w = frmEligibilityCheck::instance();
    w.txtMemInfo[1]->setText("JUAN");
    w.txtMemInfo[3]->setText("DELA CRUZ");
    w.dtpMemBirthDate->setDate(QDate(1980, 3, 15));
    // Only the dialog's get button is pressed; the name and birth date it searches by have to come
    // from the member's boxes filled above.
    whenOpened<eclaims::PersonNumberWindow>(
        sandbox, "frmPinVerificationUtility",
        [](eclaims::PersonNumberWindow& d) { d.cmdGet->click(); });
    // A mouse click on the label itself, so its connection to the handler is tested too, where the
    // test above calls the handler directly.
    QTest::mouseClick(w.lblForgotPin, Qt::LeftButton);
    // The streamed text is evaluated only when the check fails, so `last()` is asked for only when
    // a message was in fact shown.
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_EQ(w.txtMemInfo[0]->text(), "190512345678");
    EXPECT_EQ(w.txtMemInfo[3]->text(), "DELA CRUZ");
}

}  // namespace
