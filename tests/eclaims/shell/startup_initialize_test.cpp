/*
 * Drives the module's start-up and reads back the globals it leaves: user category, settings,
 * credentials, gateway endpoint, document tables, rights and switches. Most tests seed rows first,
 * then call Initialize on an entry object, because start-up reads rows, clock and configuration
 * file during that call. The fixture swaps the launch of the claim status program for a recorder,
 * while the closing tests run the real launch against programs placed in a sandbox. Start-up goes
 * step by step, so the failure tests tell how far it came from which globals are still unset.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "platform/os/os.h"

using namespace eclaims;
using testsupport::StartupFixture;

namespace {

// One recorded launch. The password has a field of its own because the starter gets it as a
// separate parameter, which lets a test show that it is missing from the arguments.
struct Started {
    QString program;
    QStringList arguments;
    QString password;
};

// One entry object serves every Initialize call of a test, so a category set by one call is the
// preset of the next. Tests that need a clean start must make their own entry.
struct InitializeTest : StartupFixture {
    clsEClaims entry;
    QList<Started> started;

    void SetUp() override {
        StartupFixture::SetUp();
        entry.setMyQueltaUser(user);
        // A readable configuration is in place for every test, so that those about categories or
        // synchronising are not stopped at the endpoint step. BuildsTheSharedState expects this
        // very address in gGatewayEndpoint.
        writeConfig(R"(<?xml version="1.0"?><configuration><system.serviceModel><client>)"
                    R"(<endpoint address="http://127.0.0.1:8099/soap" binding="basic"/>)"
                    R"(</client></system.serviceModel></configuration>)");
        // The recorder holds a pointer to this fixture and is installed outside it, so it must be
        // taken out again before the fixture goes.
        setClaimStatusSyncStarter(
            [this](const QString& program, const QStringList& args, const QString& password) {
                started.append({program, args, password});
                return true;
            });
    }
    void TearDown() override {
        // An empty starter brings back the real launch, which the ClaimStatusSyncStart tests
        // further down depend on.
        setClaimStatusSyncStarter({});
        StartupFixture::TearDown();
    }
    // The module as the host first finds it.
    void resetModuleState() { sandbox.reset(); }
    QString configPath() const {
        return platform::os::joinPath(sandbox.componentFolder(), kGatewayConfigFile);
    }
    void writeConfig(const QByteArray& text) { testsupport::writeFile(configPath(), text); }
};

TEST_F(InitializeTest, NoMatchingDepartmentAndNoPresetGivesTheDefaultCategoryWrittenBack) {
    // The only settings row is for D1 and the user belongs to D9, so the search ends without a
    // match.
    addSettings({.department = "D1", .category = "OPD"});
    addDepartment("EMP001", "D9");
    EXPECT_TRUE(entry.Initialize());
    EXPECT_EQ(entry.MyUserCategory(), "HOSPITAL");
    EXPECT_EQ(gUserCategory, "HOSPITAL");
    // The list of categories comes from the settings rows whether or not one of them fits the
    // user: one D1 row, one entry.
    EXPECT_EQ(gSettingsCategories.size(), 1);
}

TEST_F(InitializeTest, APresetCategorySurvivesNoMatchAndAMatchReplacesIt) {
    addSettings({.department = "D1", .category = "OPD"});
    // At the first call the user has no department added here, so ER stays. Once D1 is added, the
    // second call finds the D1 row, and its OPD overrides the ER still held by the same entry.
    entry.setMyUserCategory("ER");
    entry.Initialize();
    EXPECT_EQ(entry.MyUserCategory(), "ER");

    addDepartment("EMP001", "D1");
    entry.Initialize();
    EXPECT_EQ(entry.MyUserCategory(), "OPD");
    EXPECT_EQ(gUserCategory, "OPD");
}

TEST_F(InitializeTest, TheFirstMatchingRowWinsAndItsSettingsAreLoaded) {
    addSettings({.department = "D1", .category = "OPD", .hospitalCode = "H0001"});
    addSettings({.department = "D2", .category = "ER", .hospitalCode = "H0002"});
    addSettings({.department = "D3", .category = "WARD", .hospitalCode = "H0003"});
    // D3 is added before D2, yet ER wins: the settings rows are taken in their order, D1 fits
    // nothing, D2 is the first that fits, and D3 is not reached. The order of the user's
    // departments does not decide.
    addDepartment("EMP001", "D3");
    addDepartment("EMP001", "D2");
    entry.Initialize();
    EXPECT_EQ(entry.MyUserCategory(), "ER");
    EXPECT_EQ(gEClaimsSettings.HospitalCode, "H0002");
    // The last credential is the hospital code of the chosen row, so a wrong match would show up
    // here as well.
    EXPECT_EQ(gServiceCredentials, (ServiceCredentials{"soapUser", "Soap Pw", "H0002"}));
}

TEST_F(InitializeTest, BuildsTheSharedState) {
    addSettings({.department = "D1", .category = "HOSPITAL"});
    addSwitch(ServiceErrorDialogSwitch);
    addSwitch(Cf4Switch);
    addRight("1", "Eligibility");
    grant("EMP001", "1", 1);
    // The date is text with the month first, and is expected as 1 June 2022. No such row is added
    // for the eSOA date, which is why that one stays invalid below.
    conn->Execute("INSERT INTO STATION.tbNurseSetup (Field, value) VALUES (?, ?)",
                  {"CF4RequireStart", "6/1/2022"});
    // The name of the patient files database carries the year, so the clock must stand in the same
    // year as the database created below or Initialize would look for another one.
    platform::os::setClock(QDateTime(QDate(host::kSampleYear, 2, 1), QTime(8, 0)));
    const QString yearly = QString("Patient_Files_%1").arg(host::kSampleYear);
    conn->ExecuteScript(
        QString("CREATE TABLE IF NOT EXISTS %1.tbPatientEClaimsDocs (Id INTEGER);").arg(yearly));
    // Raised beforehand, so that finding them false afterwards proves that Initialize clears them.
    gSuffixForPatient = gPatientHasSuffix = gMemberHasSuffix = true;

    EXPECT_TRUE(entry.Initialize());
    EXPECT_TRUE(ProgramSettings().IsProgramSettingExists(Cf4Switch));
    EXPECT_TRUE(gServiceErrorDialog);
    EXPECT_TRUE(UserAccessRights().CanAccess(EligibilityCheckRight));
    EXPECT_EQ(Utilities().Value(VersionUtility), "85313");  // the schema set-up ran first
    EXPECT_EQ(gCf4RequiredFrom, QDate(2022, 6, 1));
    EXPECT_FALSE(gEsoaRequiredFrom.isValid());
    EXPECT_EQ(gGatewayEndpoint, "http://127.0.0.1:8099/soap");
    // The name is kept in upper case, although the database was created in mixed case.
    EXPECT_EQ(gPatientFilesDb, yearly.toUpper());
    EXPECT_EQ(gPatientDocsTable, "tbPatientEClaimsDocs");
    ASSERT_TRUE(gShell);
    EXPECT_FALSE(gSuffixForPatient || gPatientHasSuffix || gMemberHasSuffix);
    EXPECT_EQ(gQueltaUser, user);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(InitializeTest, AMissingConfigurationOrEndpointFailsWithAClearErrorAndLeavesTheRestUnset) {
    const struct {
        const char* name;
        QByteArray config;  // empty: no file at all
        const char* says;
    } cases[] = {
        {"no file", "", "cannot be read"},
        {"not XML", "<configuration", "cannot be read"},
        {"no endpoint", "<configuration><client/></configuration>", "no endpoint element"},
        {"no address", "<configuration><endpoint binding=\"x\"/></configuration>",
         "no address attribute"},
    };
    for (const auto& c : cases) {
        // Without this, HOSPITAL could be left over from the case before, and the last check of
        // the loop would prove nothing.
        resetModuleState();
        // SetUp has already written a good file, which must go or the case without a file would
        // succeed.
        QFile::remove(configPath());
        if (!c.config.isEmpty()) writeConfig(c.config);
        try {
            entry.Initialize();
            // ADD_FAILURE notes the failure and goes on, where FAIL would leave the test and skip
            // the remaining cases.
            ADD_FAILURE() << c.name << ": Initialize succeeded";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.says)) << c.name << ": " << e.what();
            EXPECT_TRUE(QString(e.what()).contains(kGatewayConfigFile)) << c.name;
        }
        // The endpoint is read before the shell and the two document table names are set, so a
        // failure there leaves all four blank.
        EXPECT_EQ(gGatewayEndpoint, "") << c.name;
        EXPECT_FALSE(gShell) << c.name;
        EXPECT_EQ(gPatientFilesDb, "") << c.name;
        EXPECT_EQ(gPatientDocsTable, "") << c.name;
        EXPECT_EQ(gUserCategory, "HOSPITAL") << c.name;  // the steps before it ran
    }
}

TEST_F(InitializeTest, ASettingsTableThatCannotBeReadFailsInitialize) {
    conn->ExecuteScript("DROP TABLE MEDICARE.tbMedEClaimsSettings;");
    EXPECT_THROW(entry.Initialize(), std::exception);
    // The category list had already failed under its own rule and shown its message.
    EXPECT_EQ(gUserCategory, "HOSPITAL");
    // Still unset, so start-up stopped before the program settings were in place.
    EXPECT_FALSE(gProgramSettings);
}

TEST_F(InitializeTest, SynchronisingProgramStartsOnceADayWithItsArgumentsAndThePasswordApart) {
    platform::os::setClock(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    addSwitch(ClaimStatusSyncSwitch);
    addSettings({.department = "D1", .category = "HOSPITAL", .hospitalCode = "H 0001"});

    entry.Initialize();
    // An ASSERT, because the next lines index the first launch and an empty list would be read out
    // of range.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program,
              platform::os::joinPath(sandbox.componentFolder(), kClaimStatusSyncProgram));
    // A value holding a blank stays one argument; the password is not among them.
    EXPECT_EQ(started[0].arguments,
              (QStringList{"H 0001", "http://counts.example/up", "storeUser"}));
    EXPECT_EQ(started[0].password, "store pw");

    // Uploaded today (any time of the server's day): not started again.
    conn->Execute("UPDATE MEDICARE.tbMedEClaimsSettings SET LastClaimCountUploadDate = ?",
                  {QDateTime(QDate(2025, 3, 15), QTime(0, 1))});
    // The upload is stamped 0:01 and the clock says 9:00 on the same date, so the count stays at
    // one.
    entry.Initialize();
    EXPECT_EQ(started.size(), 1);

    // Uploaded yesterday: started.
    conn->Execute("UPDATE MEDICARE.tbMedEClaimsSettings SET LastClaimCountUploadDate = ?",
                  {QDateTime(QDate(2025, 3, 14), QTime(23, 59))});
    // Only nine hours and one minute lie between 23:59 on the 14th and 9:00 on the 15th. The
    // program starts all the same, so the rule goes by calendar date and not by 24 hours passed.
    entry.Initialize();
    EXPECT_EQ(started.size(), 2);
}

TEST_F(InitializeTest, SynchronisingProgramIsNotStartedWithoutItsSwitch) {
    // The settings row is there as in the test above; the switch is the one thing left out.
    addSettings({.department = "D1", .category = "HOSPITAL"});
    entry.Initialize();
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(InitializeTest, AProgramThatCannotBeStartedFailsInitialize) {
    setClaimStatusSyncStarter({});  // the real start, with no program in the folder
    addSwitch(ClaimStatusSyncSwitch);
    addSettings({.department = "D1", .category = "HOSPITAL"});
    try {
        entry.Initialize();
        FAIL() << "Initialize succeeded";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(QString(e.what()).contains("File not found")) << e.what();
        // The error text may reach a screen or a log, so it must not carry the password.
        EXPECT_FALSE(QString(e.what()).contains("store pw"));
    }
    // The configuration file is good here, so a blank endpoint shows that the launch comes before
    // the endpoint is read and that its failure ends start-up.
    EXPECT_EQ(gGatewayEndpoint, "");
}

// The sample hospital's own configuration: its users settle into their departments' categories.
struct SampleHospitalStart : InitializeTest {
    void SetUp() override {
        // Set before the base SetUp runs, since the flag has to be there when that prepares the
        // configuration.
        keepSampleConfiguration = true;
        InitializeTest::SetUp();
    }
};

TEST_F(SampleHospitalStart, EachSampleUserGetsTheCategoryOfHisDepartment) {
    const struct {
        const char* employee;
        const char* category;
    } cases[] = {
        {host::kSampleEmployeeCode, "HOSPITAL"},  // in a department without a row, then billing
        {"10022", "OPD"},
        {"10041", "HOSPITAL"},  // no department with a settings row
    };
    for (const auto& c : cases) {
        user->employeeCode = c.employee;
        // A new entry for each user, because a category already held survives when no department
        // matches: with a shared entry, 10041 would keep the OPD of 10022 instead of getting
        // HOSPITAL.
        clsEClaims fresh;
        fresh.setMyQueltaUser(user);
        fresh.Initialize();
        EXPECT_EQ(fresh.MyUserCategory(), QString(c.category)) << c.employee;
        EXPECT_EQ(gEClaimsSettings.UserCategory, QString(c.category)) << c.employee;
    }
}

TEST_F(SampleHospitalStart, TheSampleUserHoldsHisRightsAndTheSampleSwitchesAreOn) {
    user->employeeCode = host::kSampleEmployeeCode;
    entry.Initialize();
    EXPECT_TRUE(UserAccessRights().CanAccess(ClaimSubmissionRight));
    // An absent right and an absent switch are checked beside the present ones, so a lookup that
    // says yes to everything would fail.
    EXPECT_FALSE(UserAccessRights().CanAccess(FinalEligibilityCallRight));
    EXPECT_TRUE(ProgramSettings().IsProgramSettingExists(OnlineCheckSwitch));
    EXPECT_FALSE(ProgramSettings().IsProgramSettingExists(EsoaSwitch));
    ASSERT_EQ(started.size(), 1);  // the sample hospital synchronises claim status
    EXPECT_EQ(gCf4RequiredFrom, QDate(2021, 7, 1));
    EXPECT_FALSE(ui().anyShown());
}

// The real start: the program gets its arguments as a list, a value holding a blank stays one
// argument, and the password is its standard input, never an argument.
TEST(ClaimStatusSyncStart, PasswordArrivesOnStandardInputAndNeverAmongTheArguments) {
    testsupport::Sandbox sandbox;
    const QString program = ClaimStatusSyncProgramPath();
    const QString out = sandbox.root() + "/seen.txt";
    // The script writes to a temporary name and renames it at the end, so the output file appears
    // only when complete and the wait below cannot read half of it. Its cat runs until standard
    // input is closed, so the launch must also close it after the password.
    testsupport::writeFile(program, QString("#!/bin/sh\n"
                                            "{ for a in \"$@\"; do echo \"arg:$a\"; done\n"
                                            "  printf 'stdin:'; cat; echo\n"
                                            "} > '%1.tmp'\n"
                                            "mv '%1.tmp' '%1'\n")
                                        .arg(out)
                                        .toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    StartClaimStatusSync({"H0001", "http://counts.example/a b", "user"}, "pass word");
    // The program runs on its own after the launch, so the test polls for its output, for ten
    // seconds at most.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(out) && t.elapsed() < 10000) QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(testsupport::readFile(out)),
              "arg:H0001\narg:http://counts.example/a b\narg:user\nstdin:pass word\n");
}

// The stand-in synchronising program, as the module starts it: it logs its arguments and that a
// password arrived, never the password.
TEST(ClaimStatusSyncStart, TheStandInProgramReceivesThePasswordAndNeverLogsIt) {
    testsupport::Sandbox sandbox;
    const QString program = ClaimStatusSyncProgramPath();
    ASSERT_TRUE(QFile::copy(
        testsupport::buildPath("host/Quelta.ClaimStatus.Synchronize.Console.exe"), program));
    const QString log = platform::os::joinPath(sandbox.componentFolder(),
                                               "Quelta.ClaimStatus.Synchronize.Console.log");

    // Three arguments are the start-up form and four the period form. The third launch repeats the
    // second with an empty password, which must be logged as none and not as stars.
    StartClaimStatusSync({"H0001", "http://counts.example/a b", "user"}, "s3cret-pw");
    StartClaimStatusSync({"H0001", "10021", "03/15/2024", "03/15/2024"}, "payload-pw");
    StartClaimStatusSync({"H0001", "10021", "03/15/2024", "03/15/2024"}, "");
    QElapsedTimer t;
    // Each run adds one line, so three line ends mean that all have finished. They are separate
    // processes, so the checks below look for each line anywhere in the log and not in a set
    // order.
    t.start();
    while (testsupport::readFile(log).count('\n') < 3 && t.elapsed() < 10000) QThread::msleep(20);

    const QString text = QString::fromUtf8(testsupport::readFile(log));
    EXPECT_EQ(text.count('\n'), 3) << text.toStdString();
    EXPECT_TRUE(
        text.contains(" start-up arguments: \"H0001\" \"http://counts.example/a b\" "
                      "\"user\" password: \"********\"\n"))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(" period arguments: \"H0001\" \"10021\" \"03/15/2024\" "
                      "\"03/15/2024\" password: \"********\"\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(" password: none\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("s3cret-pw") || text.contains("payload-pw")) << text.toStdString();
}

TEST(FormState, IsKeptInTheModulesSectionOfThePerUserStore) {
    testsupport::Sandbox sandbox;
    ScriptShell shell;
    EXPECT_EQ(shell.FormState(), "");
    shell.SetFormState(kFormStateDashboard);
    EXPECT_EQ(platform::os::userSetting("ECLAIMS", "FormState").toString(), "DASHBOARD");
    // A second shell object sees the value, so it lives in the per-user store and not in the
    // object that set it.
    EXPECT_EQ(ScriptShell().FormState(), "DASHBOARD");
}

}  // namespace
