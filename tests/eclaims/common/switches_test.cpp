#include <gtest/gtest.h>

#include <set>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/startup_fixture.h"

using namespace eclaims;
using testsupport::StartupFixture;

namespace {

struct Switches : StartupFixture {};

TEST_F(Switches, ARowTurnsItsSwitchOnWhateverItsDescriptionAndIdentifiersCompareExactly) {
    addSwitch(Cf4Switch, "0");
    addSwitch(DashboardSwitch, "False");
    addSwitch(EsoaSwitch, "not a flag");
    clsProgramSettings s;
    s.LoadProgramSettings();
    EXPECT_TRUE(s.IsProgramSettingExists(Cf4Switch));
    EXPECT_TRUE(s.IsProgramSettingExists(DashboardSwitch));
    EXPECT_TRUE(s.IsProgramSettingExists(EsoaSwitch));
    EXPECT_FALSE(s.IsProgramSettingExists(OnlineCheckSwitch));
    // Identifiers with letters compare with their case.
    EXPECT_FALSE(s.IsProgramSettingExists(QString(EsoaSwitch).toLower()));
    EXPECT_FALSE(s.IsProgramSettingExists(""));
}

TEST_F(Switches, NothingIsOnBeforeALoadOrAfterLoadingAnEmptyTable) {
    clsProgramSettings s;
    EXPECT_FALSE(s.IsProgramSettingExists(Cf4Switch));
    s.LoadProgramSettings();
    EXPECT_FALSE(s.IsProgramSettingExists(Cf4Switch));
    clsUtilities u;
    EXPECT_EQ(u.Value(SuffixesUtility), "");
    clsUserAccess a;
    EXPECT_FALSE(a.CanAccess(EligibilityCheckRight));
}

TEST_F(Switches, ALoadThatFindsNoRowsKeepsWhatWasLoaded) {
    addSwitch(Cf4Switch);
    clsProgramSettings s;
    s.LoadProgramSettings();
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
    s.LoadProgramSettings();
    EXPECT_TRUE(s.IsProgramSettingExists(Cf4Switch));

    // A failed read shows its message and keeps the list too.
    conn->ExecuteScript("DROP TABLE MEDICARE.tbMedEClaimsProgramSettings;");
    s.LoadProgramSettings();
    EXPECT_TRUE(s.IsProgramSettingExists(Cf4Switch));
    EXPECT_EQ(ui().shown().size(), 1);

    // A load with rows replaces the list.
    conn->ExecuteScript(
        "CREATE TABLE MEDICARE.tbMedEClaimsProgramSettings (Id TEXT, Description TEXT);");
    addSwitch(EsoaSwitch);
    s.LoadProgramSettings();
    EXPECT_FALSE(s.IsProgramSettingExists(Cf4Switch));
    EXPECT_TRUE(s.IsProgramSettingExists(EsoaSwitch));
}

TEST_F(Switches, RightsNeedARowAndAGrantAndTheFirstEqualIdWins) {
    addRight("1", "Eligibility");
    addRight("2", "Upload");
    addRight("3", "Submission");
    grant("EMP001", "1", 1);
    grant("EMP001", "2", 0);
    clsUserAccess a;
    a.LoadSettings("EMP001");
    EXPECT_TRUE(a.CanAccess(EligibilityCheckRight));
    EXPECT_FALSE(a.CanAccess(DocumentUploadRight));
    EXPECT_FALSE(a.CanAccess(ClaimSubmissionRight));
    EXPECT_FALSE(a.CanAccess("9"));
    EXPECT_FALSE(a.CanAccess(" 1"));

    // A user with two grants of one right: the row the table read returns first decides.
    grant("EMP002", "1", 0);
    grant("EMP002", "1", 1);
    clsUserAccess b;
    b.LoadSettings("EMP002");
    EXPECT_FALSE(b.CanAccess(EligibilityCheckRight));
}

TEST_F(Switches, UtilityValuesByExactTypeFirstRowWinning) {
    modLocalDBNewFields::CreateUtilityTable();
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedEclaimsUtility (UtilityType, UtilityValue) VALUES (?, ?)",
        {"DOCUMENTSIZELIMIT", "9"});
    clsUtilities u;
    u.LoadUtilities();
    EXPECT_EQ(u.Value(DocumentSizeLimitUtility), "2");
    EXPECT_EQ(u.Value(Cf4RuleDateUtility), "10/01/2021");
    EXPECT_EQ(u.Value("documentsizelimit"), "");
    EXPECT_EQ(u.Value("NOSUCH"), "");
}

TEST_F(Switches, SharedInstancesAreCreatedOnFirstUseAndKept) {
    gProgramSettings.reset();
    clsProgramSettings& first = ProgramSettings();
    EXPECT_EQ(&first, gProgramSettings.get());
    EXPECT_EQ(&ProgramSettings(), &first);
    gProgramSettings.reset();
}

TEST(SwitchTable, EveryIdentifierAndRightIsDistinct) {
    std::set<std::string> ids;
    for (const NamedSwitch& s : kAllSwitches) {
        EXPECT_EQ(std::strlen(s.id), 36u) << s.name;
        EXPECT_TRUE(ids.insert(s.id).second) << s.name;
    }
    EXPECT_EQ(ids.size(), 43u);
    std::set<std::string> rights;
    for (const NamedRight& r : kAllRights) rights.insert(r.id);
    EXPECT_EQ(rights, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

}  // namespace
