/*
 * Checks the lookups that read hospital settings, user rights, employee names and server lists,
 * and the one function here that stores rights. Each test puts rows, databases or a clock time in
 * place, calls the lookup and compares its answer, often also checking that no message was shown
 * to the user. Together they separate the cases where missing or unreadable data quietly gives a
 * default from those where it gives an empty result and a message.
 */
#include <gtest/gtest.h>

#include <barrier>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/lookups.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/workstations_fixture.h"
#include "platform/os/os.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::StartupFixture;

namespace {

using LookupsTest = StartupFixture;

TEST_F(LookupsTest, PatientFilesDatabaseIsTheOneOfTheServersYearElseThePlainOne) {
    // The sample hospital has Patient_Files and the one of its sample year.
    platform::os::setClock(QDateTime(QDate(host::kSampleYear, 6, 1), QTime(8, 0)));
    // A database found for the year is named in capitals, while the fallback below comes back as
    // "Patient_Files". Comparisons with these names have to allow for the difference.
    EXPECT_EQ(db::GetPatientFilesDatabase(), QString("PATIENT_FILES_%1").arg(host::kSampleYear));
    // The first moment of the next year is enough to leave the sample year's database behind. None
    // exists yet for the new year, so the plain one is used until the line below creates it.
    platform::os::setClock(QDateTime(QDate(host::kSampleYear + 1, 1, 1), QTime(0, 0)));
    EXPECT_EQ(db::GetPatientFilesDatabase(), "Patient_Files");
    conn->CreateDatabase(QString("Patient_Files_%1").arg(host::kSampleYear + 1));
    EXPECT_EQ(db::GetPatientFilesDatabase(),
              QString("PATIENT_FILES_%1").arg(host::kSampleYear + 1));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(LookupsTest, PatientDocsTableIsTheClaimsTableWhereTheChosenDatabaseHasIt) {
    conn->CreateDatabase("Patient_Files_2099");
    // The database was created in mixed case but is named in capitals here, so the table lookup
    // has to find it regardless of case.
    gPatientFilesDb = "PATIENT_FILES_2099";
    // The database exists but has no claims table yet, so the general table is the answer, with no
    // message.
    EXPECT_EQ(db::GetPatientDocsTable(), "tbPatientDocs");
    conn->ExecuteScript("CREATE TABLE Patient_Files_2099.tbPatientEClaimsDocs (Id INTEGER);");
    EXPECT_EQ(db::GetPatientDocsTable(), "tbPatientEClaimsDocs");
    EXPECT_FALSE(ui().anyShown());

    // A name the server does not know is an error, not a table.
    gPatientFilesDb = "Patient_Files\"; DROP TABLE x; --";
    EXPECT_EQ(db::GetPatientDocsTable(), "");
    EXPECT_EQ(ui().shown().size(), 1);
}

TEST_F(LookupsTest, RightsListEveryRightWithTheUsersGrant) {
    addRight("1", "Eligibility");
    addRight("2", "Upload");
    addRight("3", "Submission");
    grant("EMP001", "1", 1);
    grant("EMP001", "2", 0);
    // Right 3 is granted to another user only. EMP001 must still see it listed, as not granted,
    // just like right 2, whose grant is stored as 0.
    grant("EMP002", "3", 1);

    QMap<QString, bool> got;
    for (const UserAccess& a : db::GetUserAccessList("EMP001")) got[a.AccessId] = a.CanAccess;
    EXPECT_EQ(got, (QMap<QString, bool>{{"1", true}, {"2", false}, {"3", false}}));

    const auto none = db::GetUserAccessList("NOBODY");
    // The map above would merge a right listed twice, so the size is checked on the list itself. A
    // user with no grants at all still gets all three rights.
    ASSERT_EQ(none.size(), 3);
    for (const UserAccess& a : none) EXPECT_FALSE(a.CanAccess) << a.AccessId.toStdString();
}

TEST_F(LookupsTest, SaveUserAccessInsertsOnceThenUpdates) {
    db::SaveUserAccess("EMP001", "4", true);
    // Withdrawing a right keeps its row and sets Status to 0, so the count stays at 1 through all
    // three saves.
    db::SaveUserAccess("EMP001", "4", false);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedEClaimsUserAccess"), "1");
    EXPECT_EQ(scalar("SELECT Status FROM MEDICARE.tbMedEClaimsUserAccess"), "0");
    db::SaveUserAccess("EMP001", "4", true);
    EXPECT_EQ(scalar("SELECT Status FROM MEDICARE.tbMedEClaimsUserAccess"), "1");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(LookupsTest, TwoWorkstationsGrantingTheSameRightsAtOnceStoreOneRowForEachGrant) {
    eclaims::gQueltaUser = std::make_shared<testsupport::WorkstationsUser>(conn);
    // Both workstations grant each right at the same moment, so that each looks for the
    // user's row while the other does.
    std::barrier together(2);
    testsupport::onWorkstations(data.path(), 2, [&](int workstation) {
        for (int u = 1; u <= 5; ++u) {
            for (int code = 1; code <= 8; ++code) {
                together.arrive_and_wait();
                // One workstation grants while the other withdraws the same right. Which of them
                // writes last is not fixed, so the checks below count rows and leave Status alone.
                db::SaveUserAccess(QString("EMP%1").arg(u), QString::number(code),
                                   workstation == 0);
            }
        }
    });
    // 5 users times 8 rights make 40 rows, although 80 saves were made. The second query looks for
    // a user and right stored twice, which a correct total alone would not rule out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedEClaimsUserAccess"), "40");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM (SELECT UserId, Code FROM "
                     "MEDICARE.tbMedEClaimsUserAccess GROUP BY UserId, Code HAVING COUNT(*) > 1)"),
              "0");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(LookupsTest, Cf4StartComesAsATwoDigitMonthDayYearOrTheDefault) {
    EXPECT_EQ(db::GetCf4RequireStart(), "03/01/2019");
    // Two date notations come out in one form, while text that is no date and a stored NULL both
    // give the default.
    const struct {
        QVariant stored;
        const char* expected;
    } cases[] = {
        {"3/15/2020", "03/15/2020"},
        {"2020-03-15 00:00:00", "03/15/2020"},
        {"not a date", "03/01/2019"},
        {QVariant(), "03/01/2019"},
    };
    for (const auto& c : cases) {
        // The previous case's row is removed first, so that the lookup can find only the value
        // under test.
        conn->Execute("DELETE FROM STATION.tbNurseSetup");
        conn->Execute("INSERT INTO STATION.tbNurseSetup (Field, value) VALUES (?, ?)",
                      {"CF4RequireStart", c.stored});
        EXPECT_EQ(db::GetCf4RequireStart(), QString(c.expected))
            << c.stored.toString().toStdString();
    }
    // Even with the settings table gone the default is returned and no message is shown.
    conn->ExecuteScript("DROP TABLE STATION.tbNurseSetup;");
    EXPECT_EQ(db::GetCf4RequireStart(), "03/01/2019");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(LookupsTest, EmployeeNameJoinsThePartsAndANullPartIsLeftOut) {
    conn->Execute(
        "INSERT INTO PASSWORD.tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) "
        "VALUES ('E1', 'DELA CRUZ', 'JUAN', 'SANTOS'), ('E2', 'REYES', 'ANA', NULL)");
    EXPECT_EQ(db::GetEmployeeName("E1"), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(db::GetEmployeeName(host::kSampleEmployeeCode), "VILLANUEVA, MARIA CRISTINA SANTOS");
    // An unknown code gives an empty name, without the comma and space that join the parts.
    EXPECT_EQ(db::GetEmployeeName("NOBODY"), "");
    // A part the row lacks leaves the others, as an empty one would.
    EXPECT_EQ(db::GetEmployeeName("E2"), "REYES, ANA ");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(LookupsTest, OnlyStorageServersAreListed) {
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedEclaimsServerList (ServerName, ServerUrl, ServerType) VALUES "
        "('CLOUD1', 'http://one.example', 'STORAGE'), ('WS', 'http://ws.example', 'SERVICE'), "
        "('CLOUD2', 'http://two.example', 'STORAGE')");
    const auto servers = db::GetStorageServers();
    // The SERVICE row was inserted between the two STORAGE rows, so CLOUD2 moves up to index 1.
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[0].ServerName, "CLOUD1");
    EXPECT_EQ(servers[1].ServerUrl, "http://two.example");
}

TEST_F(LookupsTest, ANullInADirectlyReadColumnFailsTheWholeList) {
    addSwitch("A");
    // Switch A is readable, but the NULL value of B discards it too: the caller gets an empty list
    // and one critical message, not a partial list.
    addSwitch("B", QVariant());
    EXPECT_TRUE(db::GetProgramSettings().isEmpty());
    EXPECT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
}

}  // namespace
