/*
 * Runs the schema set-up on the fixture's database and reads the utility table back as text, then
 * does the same for the user log. The set-up has to be repeatable: it adds what is missing, keeps
 * values a site has changed, and touches an existing version only to raise it. Its batches fail
 * one by one, each with its own message, and the later ones still run. A log entry that cannot be
 * stored likewise ends in a message and not in an exception.
 */
#include <gtest/gtest.h>

#include "eclaims/common/appversion.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/startup_fixture.h"
#include "platform/os/os.h"

using namespace eclaims;
namespace fields = eclaims::modLocalDBNewFields;
using testsupport::StartupFixture;

namespace {

struct SchemaSetup : StartupFixture {
    // Makes the set-up calls of one program start in a fixed order. No result is checked between
    // them, because each call shows its own failures and returns.
    void runSetUp() {
        fields::CreateUtilityTable();
        fields::AddSupportingDocumentsTableName();
        fields::AddReceiptTransDate();
    }
    // Gives each row as id, type and value, for example "3 DOCUMENTSIZELIMIT=2". With the ids
    // included, comparing the whole list also finds a seed that was added twice or in another
    // order.
    QStringList utilityRows() {
        QStringList rows;
        auto rs = conn->OpenClient(
            "SELECT Id, UtilityType, UtilityValue FROM MEDICARE.tbMedEclaimsUtility ORDER BY Id");
        for (; !rs.eof(); rs.moveNext())
            rows << QString("%1 %2=%3")
                        .arg(rs.value(0).toString(), rs.value(1).toString(),
                             rs.value(2).toString());
        return rows;
    }
    void setVersion(const QString& v) {
        conn->Execute(
            "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = ? WHERE UtilityType = "
            "'VERSION'",
            {v});
    }
    QString version() {
        return scalar(
            "SELECT UtilityValue FROM MEDICARE.tbMedEclaimsUtility WHERE UtilityType = 'VERSION'");
    }
};

TEST_F(SchemaSetup, CreatesAndSeedsTheUtilityTableThenChangesNothingOnTheNextStart) {
    // The table has to be absent at first, or the run below would not test its creation.
    ASSERT_FALSE(conn->HasTable("MEDICARE", "tbMedEclaimsUtility"));
    runSetUp();
    const QStringList expected = {
        "1 SUFFIXES=JRA;JR.;SR.;JR;SR;VII;VI;V;IV;III;II;I",
        "2 CF42020-057=10/01/2021",
        "3 DOCUMENTSIZELIMIT=2",
        "4 VERSION=" + VersionNumberText(),
    };
    EXPECT_EQ(utilityRows(), expected);
    EXPECT_TRUE(conn->HasColumn("MEDICARE", "tbMedSupportingDocuments", "TableName"));

    // A second run must neither repeat a seed nor alter one, so the same four rows are expected.
    runSetUp();
    EXPECT_EQ(utilityRows(), expected);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SchemaSetup, VersionIsOnlyEverRaisedToTheRunningOne) {
    runSetUp();
    // The neighbouring versions are worked out from this number, so the version text must be
    // digits only; toLongLong gives 0 for other text, and the cases would then lie around 0.
    const qint64 running = VersionNumberText().toLongLong();
    const struct {
        QString stored, expected;
    } cases[] = {
        {"85", VersionNumberText()},
        {QString::number(running - 1), VersionNumberText()},
        {VersionNumberText(), VersionNumberText()},
        {QString::number(running + 1), QString::number(running + 1)},
        {"999999", "999999"},
    };
    for (const auto& c : cases) {
        // Only CreateUtilityTable is needed here, as it also does the raising. The stored 85 and
        // running - 1 go up to the running version, while running + 1 and 999999 stay, so an older
        // program does not take back what a newer one wrote.
        setVersion(c.stored);
        fields::CreateUtilityTable();
        EXPECT_EQ(version(), c.expected) << c.stored.toStdString();
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SchemaSetup, AVersionThatIsNotAWholeNumberFailsOnlyItsOwnBatch) {
    runSetUp();
    setVersion("8.5");
    // The removed seed shows whether the seeding still works in the same call in which the version
    // step fails.
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsUtility WHERE UtilityType = 'SUFFIXES'");
    fields::CreateUtilityTable();
    EXPECT_EQ(version(), "8.5");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("8.5")) << ui().last().text.toStdString();
    // The seed before it still ran.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedEclaimsUtility "
                     "WHERE UtilityType = 'SUFFIXES'"),
              "1");
}

TEST_F(SchemaSetup, ASiteValueIsKeptAndAnExistingColumnIsLeftAlone) {
    runSetUp();
    // The site's 5 differs from the seeded 2, so a second seeding over it would be noticed.
    conn->Execute(
        "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = '5' "
        "WHERE UtilityType = 'DOCUMENTSIZELIMIT'");
    // The value put in TableName would be lost if the next run dropped and added the column again.
    conn->Execute("INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, TableName) VALUES (?, ?)",
                  {"100", "tbPatientDocs"});
    runSetUp();
    EXPECT_EQ(scalar("SELECT UtilityValue FROM MEDICARE.tbMedEclaimsUtility "
                     "WHERE UtilityType = 'DOCUMENTSIZELIMIT'"),
              "5");
    EXPECT_EQ(scalar("SELECT TableName FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = '100'"),
              "tbPatientDocs");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SchemaSetup, AFailingBatchIsShownAndTheNextStillRuns) {
    conn->ExecuteScript("DROP TABLE MEDICARE.tbMedSupportingDocuments;");
    conn->InjectFailure("CREATE TABLE MEDICARE.tbMedEclaimsUtility", "permission denied");
    runSetUp();
    // The create and every batch on the missing table fail, each with its own message.
    ASSERT_EQ(ui().shown().size(), 7);
    // CreateUtilityTable is called first, so the refused creation is also the first message.
    EXPECT_EQ(ui().shown().first().text, "permission denied");
    for (const auto& m : ui().shown()) EXPECT_EQ(m.icon, platform::ui::Icon::Critical);
}

struct UserLog : StartupFixture {};

TEST_F(UserLog, StoresTheUserTheActionTheTextTheTimeAndTheVersion) {
    platform::os::setClock(QDateTime(QDate(2025, 3, 15), QTime(14, 5, 9)));
    modLocalDBData::SaveUserLog("VERIFICATION", "100 : VERIFIED");
    // The same entry is saved twice because the log must keep repeats as separate rows.
    modLocalDBData::SaveUserLog("VERIFICATION", "100 : VERIFIED");
    modLocalDBData::InsertUserLog("ADD-REQUIRED-DOCUMENTS", "");
    // The apostrophe and the space at the end must both come back unchanged.
    modLocalDBData::SaveUserLog("PRINT-PBEF", "patIdNum: 100 O'NEIL ");

    auto rs = conn->OpenClient(
        "SELECT UserId, Action, Description, TransDate, Version FROM MEDICARE.tbMedEClaimsUserLogs "
        "ORDER BY Id");
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList f;
        // NULL is spelled out because toString would turn it into "", the same as the empty
        // description stored above.
        for (int i = 0; i < 5; ++i) f << (rs.value(i).isNull() ? "NULL" : rs.value(i).toString());
        rows << f.join("|");
    }
    // The time is that of the fixed clock. The version is written out here, so this text has to
    // follow when the logged version changes.
    const QString tail = "|2025-03-15 14:05:09|v.8.5.313";
    EXPECT_EQ(rows, (QStringList{"EMP001|VERIFICATION|100 : VERIFIED" + tail,
                                 "EMP001|VERIFICATION|100 : VERIFIED" + tail,
                                 "EMP001|ADD-REQUIRED-DOCUMENTS|" + tail,
                                 "EMP001|PRINT-PBEF|patIdNum: 100 O'NEIL " + tail}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(UserLog, AFailedInsertShowsOneMessageAndReturns) {
    // With the table gone the insert fails, yet the caller gets control back and can go on with
    // its work.
    conn->ExecuteScript("DROP TABLE MEDICARE.tbMedEClaimsUserLogs;");
    modLocalDBData::SaveUserLog("SUBMISSION", "100 : ERECEIPT");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
}

}  // namespace
