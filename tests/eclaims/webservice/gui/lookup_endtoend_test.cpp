// The look-up windows over the sample hospital's own settings, through the real gateway, against
// the stand-in insurer on loopback: a case-rate search by ICD-10 code and a member's PIN.

#include <gtest/gtest.h>

#include "components/components.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/lookup_fixture.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "support/insurer.h"

namespace {

using eclaims::frmCaseRateSearch;
using testsupport::rowTexts;
using testsupport::whenOpened;

// Takes two look-up windows all the way from a button click to the record their opener returns,
// with a live server process object behind them instead of scripted answers. SetUp prepares the
// settings, starts the server, points the module at it and then loads the program settings. A test
// first registers a script with whenOpened and then calls the opener; the script works the window
// while it is open and saves what it saw in locals, which the test checks once the opener has
// returned.
struct LookupEndToEnd : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;

    void SetUp() override {
        // Set ahead of the base SetUp, so the flag already holds when that runs.
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        // A settings object made earlier is dropped, so the load below comes after the module has
        // been pointed at the server.
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
    }
    void TearDown() override {
        // The windows go first, while the rest of the world still stands; the server goes last, so
        // it outlives both earlier steps.
        testsupport::releaseLookupWindows();
        StartupFixture::TearDown();
        server.reset();
    }
};

TEST_F(LookupEndToEnd, ACaseRateSearchByIcdCodeListsTheInsurersCaseRate) {
    // Checks that the switch is present among the loaded settings, not what its value is.
    ASSERT_TRUE(eclaims::ProgramSettings().IsProgramSettingExists(eclaims::OnlineCheckSwitch));
    QStringList firstLine;
    int lines = 0;
    whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
        w.txtValue->setText("J18.9");
        w.txtEffectDate->setText("03-01-2025");
        w.cmdAction[frmCaseRateSearch::kSearch]->click();
        lines = w.grdCaseRateList->lookupRowCount();
        // Columns 1 to 7 give seven texts; column 0 is left out.
        firstLine = rowTexts(*w.grdCaseRateList, 1, 1, 7);
        // Select takes the current row, so the row is set before the action.
        w.grdCaseRateList->setRow(1);
        w.cmdAction_Click(frmCaseRateSearch::kSelect);
    });
    const frmCaseRateSearch::Choice choice = frmCaseRateSearch::Open(0);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(firstLine,
              (QStringList{"CR0001", "PNEUMONIA I (MODERATE RISK)", "J18.9",
                           "PNEUMONIA, UNSPECIFIED ORGANISM", "10920.00", "4680.00", "15600.00"}));
    // Open hands back the chosen row's texts in grid order; entries after the seventh are not
    // compared.
    EXPECT_EQ(choice.result.mid(0, 7), firstLine);
    EXPECT_FALSE(choice.IsCancelled);
}

TEST_F(LookupEndToEnd, AMembersPinIsFoundFromTheNamesAndBirthDate) {
    eclaims::MemberInfo juan;
    juan.Member.LastName = "DELA CRUZ";
    juan.Member.FirstName = "JUAN";
    juan.Member.BirthDate = "03/15/1980";
    // Visibility is read inside the script, straight after the click, so it shows that the answer
    // closed the window.
    bool closedByTheAnswer = false;
    whenOpened<eclaims::PersonNumberWindow>(sandbox, "frmPinVerificationUtility",
                                            [&](eclaims::PersonNumberWindow& w) {
                                                w.cmdGet->click();
                                                closedByTheAnswer = !w.isVisible();
                                            });
    const eclaims::MemberInfo back = eclaims::PersonNumberWindow::OpenMemberPin(juan);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_TRUE(closedByTheAnswer);
    EXPECT_EQ(back.MemberNumber, "190512345678");
}

}  // namespace
