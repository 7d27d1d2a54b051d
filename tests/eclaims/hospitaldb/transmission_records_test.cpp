/*
 * Checks the transmittal numbers given to admissions and the stored claims and receipts. A single
 * counter row holds the next number; AssignTransmittalNumber writes it to the admission and moves
 * the counter on, and both changes are kept or dropped together, also as part of a caller's
 * SaveChain. Claims and receipts are stored with the echoed password masked, and
 * GetStoredClaimResponse reads the newest one back from either table. The stored time decides
 * which is newest, so the tests set the clock before they save.
 */
#include <gtest/gtest.h>

#include <barrier>

#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/records/stored_responses.h"
#include "eclaims/records/ws_masking.h"
#include "eclaims/transmission_fixture.h"
#include "eclaims/workstations_fixture.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

struct TransmissionRecords : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        // Removes the sample claims, receipts and counter, so that a test also starts without a
        // counter row until it adds one.
        empty({"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedeClaimsReceipt",
               "MEDICARE.tbMedIndexNumber"});
    }
    // Number and date stay NULL unless given, which is the state of an admission that has no
    // transmittal number yet.
    void addAdmission(const QString& idNum, const QVariant& transmittal = QVariant(),
                      const QVariant& transDate = QVariant()) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, TransmittalNum, TransDate) VALUES (?, ?, ?)",
            {idNum, transmittal, transDate});
    }
    // Builds a receipt with just the attributes the tests look at. The two-argument arg fills both
    // places in one pass, so a "%2" inside the password would not be replaced by the ticket.
    static QString receipt(const QString& ticket, const QString& password = "pw") {
        return QString(R"(<eRECEIPT pUserName="U" pUserPassword="%1" pReceiptTicketNumber="%2"/>)")
            .arg(password, ticket);
    }
};

TEST_F(TransmissionRecords, ADrawnNumberIsTheAdmissionsAndTheCounterMovesToTheNumberAfterIt) {
    EXPECT_EQ(db::GetTransmittalCounter(), "");  // no row yet: nothing to read, nothing shown
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES (' 0041 ')");
    EXPECT_EQ(db::GetTransmittalCounter(), " 0041 ");  // as stored
    // The admission gets the counter's text as it stands, spaces included, while the counter moves
    // to its leading number plus one. So " 0041 " becomes 42 without its zeros, "12B" becomes 13,
    // and "ABC", which has no number, counts as 0 and becomes 1.
    const struct {
        const char* counter;
        const char* next;
    } cases[] = {{" 0041 ", "42"}, {"ABC", "1"}, {"12B", "13"}, {"260099", "260100"}};
    int n = 0;
    for (const auto& c : cases) {
        // A new admission for each case, so that the number read back cannot come from an earlier
        // draw.
        const QString idNum = QString("A%1").arg(++n);
        addAdmission(idNum);
        conn->Execute("UPDATE MEDICARE.tbMedIndexNumber SET TransNum = ?", {QString(c.counter)});
        EXPECT_EQ(db::AssignTransmittalNumber(idNum, "03/09/2026"), c.counter);
        EXPECT_EQ(
            scalar("SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum}),
            c.counter);
        EXPECT_EQ(db::GetTransmittalDate(idNum), "03/09/2026");
        EXPECT_EQ(db::GetTransmittalCounter(), c.next) << c.counter;
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(TransmissionRecords, ACounterWithoutANumberGivesTheAdmissionNone) {
    addAdmission("A1");
    // No counter row; a blank one; one that cannot be read (shown).
    EXPECT_EQ(db::AssignTransmittalNumber("A1", "03/09/2026"), "");
    // A draw without a counter row must not create one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedIndexNumber"), "0");
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('  ')");
    // A blank counter is left blank. Unlike "ABC" it does not count as 0, so no number is made up
    // from it.
    EXPECT_EQ(db::AssignTransmittalNumber("A1", "03/09/2026"), "");
    EXPECT_EQ(scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber"), "  ");
    EXPECT_FALSE(ui().anyShown());
    // NULL is the counter that cannot be read, and it accounts for the single failure expected at
    // the end.
    conn->Execute("UPDATE MEDICARE.tbMedIndexNumber SET TransNum = NULL");
    EXPECT_EQ(db::AssignTransmittalNumber("A1", "03/09/2026"), "");
    EXPECT_EQ(scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber"), "<null>");
    EXPECT_EQ(rows("SELECT TransmittalNum, TransDate FROM MEDICARE.tbMedPatient "
                   "WHERE IdNum = 'A1'"),
              QStringList{"<null>|<null>"});
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(TransmissionRecords, ADrawInsideAChainIsKeptOnlyWithTheChain) {
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('260050')");
    addAdmission("A1");
    addAdmission("A2");
    {
        // The draw joins the open chain and is kept once Commit returns true. The block ends the
        // chain before the numbers are read back.
        db::SaveChain chain;
        EXPECT_EQ(db::AssignTransmittalNumber("A1", "03/09/2026"), "260050");
        EXPECT_TRUE(chain.Commit());
    }
    EXPECT_EQ(db::GetTransmittalNumber("A1"), "260050");
    EXPECT_EQ(db::GetTransmittalCounter(), "260051");

    // The caller's later step fails: the number drawn is not kept, nor the counter's move.
    {
        db::SaveChain chain;
        // The draw itself succeeds and returns its number, but that number holds only if the chain
        // is committed.
        EXPECT_EQ(db::AssignTransmittalNumber("A2", "03/09/2026"), "260051");
        // The unreadable date makes this step fail. Nothing is returned here to check; the chain
        // remembers the failure, and Commit reports it.
        db::UpdateTransmittalNumber("A1", "260050", "not a date");
        EXPECT_FALSE(chain.Commit());
    }
    EXPECT_EQ(db::GetTransmittalNumber("A2"), "");
    // The counter is back at 260051, so the dropped number can be drawn again and leaves no gap.
    EXPECT_EQ(db::GetTransmittalCounter(), "260051");
    // A date the server cannot read stores nothing of the draw.
    EXPECT_EQ(db::AssignTransmittalNumber("A2", "not a date"), "");
    EXPECT_EQ(db::GetTransmittalNumber("A2"), "");
    EXPECT_EQ(db::GetTransmittalCounter(), "260051");
    // One failure comes from the bad update in the chain and one from the last draw. The refused
    // Commit adds no message of its own.
    EXPECT_EQ(failures().size(), 2);
}

TEST_F(TransmissionRecords, TwoWorkstationsDrawingAtOnceNeverGetTheSameNumber) {
    conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES ('260001')");
    constexpr int kDraws = 25;
    // The admissions are W0-0 to W0-24 and W1-0 to W1-24, so the two sides share the counter but
    // never an admission.
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kDraws; ++i) addAdmission(QString("W%1-%2").arg(w).arg(i));
    // The workstations work through this global, so it is replaced before they start.
    eclaims::gQueltaUser = std::make_shared<testsupport::WorkstationsUser>(conn);
    // Both workstations draw at the same moment, each for admissions of its own.
    std::barrier together(2);
    // Each workstation appends only to its own list, so the lists need no lock.
    QStringList drawn[2];
    testsupport::onWorkstations(data.path(), 2, [&](int w) {
        for (int i = 0; i < kDraws; ++i) {
            // Waiting in every round makes the draws meet again each time; without it one side
            // could run ahead and they would hardly overlap. Both sides must make the same number
            // of rounds, or one would wait for ever.
            together.arrive_and_wait();
            drawn[w] << db::AssignTransmittalNumber(QString("W%1-%2").arg(w).arg(i), "03/09/2026");
        }
    });
    QStringList all = drawn[0] + drawn[1];
    all.sort();
    all.removeDuplicates();
    // The 50 draws must leave 50 different texts. A number given twice would shorten the list, and
    // a failed draw would leave the "" ruled out next.
    EXPECT_EQ(all.size(), 2 * kDraws);
    EXPECT_FALSE(all.contains(""));
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT TransmittalNum) FROM MEDICARE.tbMedPatient "
                     "WHERE IdNum LIKE 'W%'"),
              QString::number(2 * kDraws));
    // 260001 + 50 gives 260051, so the counter moved exactly once for each draw.
    EXPECT_EQ(db::GetTransmittalCounter(), QString::number(260001 + 2 * kDraws));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(TransmissionRecords, AnAdmissionHasATransmittalNumberOnlyWhenItIsNotBlank) {
    // The ids name the state of each admission: "NULL" is an id and not a missing value, and
    // "NONE" is never added.
    addAdmission("NULL");
    addAdmission("BLANK", "   ");
    addAdmission("SET", "260001", QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_FALSE(db::HasTransmittalNumber("NONE"));
    EXPECT_FALSE(db::HasTransmittalNumber("NULL"));
    EXPECT_FALSE(db::HasTransmittalNumber("BLANK"));
    EXPECT_TRUE(db::HasTransmittalNumber("SET"));
    EXPECT_EQ(db::GetTransmittalNumber("NULL"), "");
    EXPECT_EQ(db::GetTransmittalNumber("NONE"), "");
    EXPECT_EQ(db::GetTransmittalDate("SET"), "03/02/2026");
    EXPECT_EQ(db::GetTransmittalDate("NULL"), "");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(TransmissionRecords, AClaimOfAnotherProviderIsStoredOncePerSeries) {
    db::SaveClaimSeries("260300000001", "300888-260301-00001");
    // The second save has the same series and another control number. The first row must stay as
    // it was, with no second one beside it.
    db::SaveClaimSeries("260300000001", "300888-260301-99999");
    EXPECT_EQ(rows("SELECT ClaimSeriesLhio, TransmissionControlNumber, IdNum FROM "
                   "MEDICARE.tbMedElectronicClaims"),
              QStringList{"260300000001|300888-260301-00001|<null>"});
    // The stored row has no admission. That reads as "" and is not a failure.
    EXPECT_EQ(db::GetAdmissionOfClaimSeries("260300000001"), "");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(TransmissionRecords, AnAcknowledgedClaimIsStoredByTheUserWithThePasswordMasked) {
    // The save has no argument for the sender, so the changed code shows that TransmittedBy comes
    // from the current user.
    user->employeeCode = "EMP777";
    // The text U" occurs only at the end of the user name, so the replacement puts the apostrophe
    // there and nowhere else.
    const QString response = receipt("RT1", "Bgh-ws-2026").replace("U\"", "O'NEIL\"");
    EXPECT_TRUE(db::SaveTransmittedClaim("99812", "260014", "300571-260112-00014", "01-12-2026",
                                         "09:15:22", "RT1", "", response));
    // The claim was saved with an empty series, so none is found until UpdateClaimSeries sets it.
    // After that the lookup works in both directions.
    EXPECT_EQ(db::GetClaimSeriesOfAdmission("99812"), "");
    db::UpdateClaimSeries("99812", "260112000007");
    EXPECT_EQ(db::GetClaimSeriesOfAdmission("99812"), "260112000007");
    EXPECT_EQ(db::GetAdmissionOfClaimSeries("260112000007"), "99812");
    EXPECT_EQ(rows("SELECT TransmittalNo, TransmissionControlNumber, TransmissionDate, "
                   "TransmissionTime, ReceiptTicketNumber, TransmittedBy, TransDate FROM "
                   "MEDICARE.tbMedElectronicClaims"),
              QStringList{"260014|300571-260112-00014|01-12-2026|09:15:22|RT1|EMP777|"
                          "2026-03-14 10:30:00"});
    const QString stored = scalar("SELECT Response FROM MEDICARE.tbMedElectronicClaims");
    // What is stored is the response after masking, so the password itself does not reach the
    // table.
    EXPECT_EQ(stored, MaskEchoedPasswords(response));
    EXPECT_TRUE(stored.contains("O'NEIL"));  // apostrophes are kept as they are

    // The clock moves on so that the refiling time cannot be mistaken for the time of the save.
    platform::os::setClock(QDateTime(QDate(2026, 4, 2), QTime(8, 0, 5)));
    db::MarkClaimRefiled("99812");
    EXPECT_EQ(scalar("SELECT DateRefiled FROM MEDICARE.tbMedElectronicClaims"),
              "2026-04-02 08:00:05");

    // A failed insert must return false as well as show its message, so that the caller does not
    // take the claim as stored.
    conn->InjectFailure("INSERT INTO MEDICARE.tbMedElectronicClaims", "disk full");
    EXPECT_FALSE(db::SaveTransmittedClaim("99813", "", "", "", "", "", "", ""));
    EXPECT_EQ(failures(), QStringList{"disk full"});
}

TEST_F(TransmissionRecords, TheStoredReceiptReadBackIsTheNewestOne) {
    EXPECT_EQ(db::GetStoredClaimResponse("99812", false), ElectronicReceipt{});
    EXPECT_FALSE(ui().anyShown());

    platform::os::setClock(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    db::SaveClaimReceipt("99812", receipt("RT-FIRST"));
    platform::os::setClock(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    db::SaveClaimReceipt("99812", receipt("RT-SECOND", "Bgh-ws-2026"));
    // A row stored before the time was kept comes last.
    conn->Execute("INSERT INTO MEDICARE.tbMedeClaimsReceipt (IdNum, Response) VALUES (?, ?)",
                  {"99812", receipt("RT-UNDATED")});

    // RT-UNDATED was inserted last and still must not win, so the order of insertion does not
    // decide.
    const ElectronicReceipt r = db::GetStoredClaimResponse("99812", false);
    EXPECT_EQ(r.ReceiptTicketNumber, "RT-SECOND");
    // Neither the field nor the raw text may still hold the password that was passed to the save.
    EXPECT_EQ(r.Credentials.Password, kMaskedPassword);
    EXPECT_FALSE(r.xml.contains("Bgh-ws-2026"));
    EXPECT_EQ(scalar("SELECT UserId FROM MEDICARE.tbMedeClaimsReceipt WHERE Response LIKE "
                     "'%RT-SECOND%'"),
              "EMP001");

    // From the acknowledged claims, likewise the newest.
    platform::os::setClock(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    db::SaveTransmittedClaim("99812", "", "", "", "", "", "S1", receipt("RT-CLAIM-OLD"));
    platform::os::setClock(QDateTime(QDate(2026, 3, 17), QTime(9, 0)));
    db::SaveTransmittedClaim("99812", "", "", "", "", "", "S2", receipt("RT-CLAIM-NEW"));
    // true reads the claims table. The receipts saved earlier are still in the other table, so
    // mixing up the two would give RT-SECOND here.
    EXPECT_EQ(db::GetStoredClaimResponse("99812", true).ReceiptTicketNumber, "RT-CLAIM-NEW");
    EXPECT_FALSE(ui().anyShown());

    // A stored claim whose response is NULL is reported as a failure, while an admission without
    // any row gave the same empty receipt silently.
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaims SET Response = NULL");
    EXPECT_EQ(db::GetStoredClaimResponse("99812", true), ElectronicReceipt{});
    EXPECT_EQ(failures().size(), 1);
}

TEST_F(TransmissionRecords, ReceiptsWorkOnAHospitalWhoseTablesHaveNoTimeColumn) {
    // Rebuilds both tables without TransDate. The other columns have to match what the saves
    // write, or the saves would fail for a reason this test is not about.
    conn->ExecuteScript(
        "DROP TABLE MEDICARE.tbMedeClaimsReceipt;"
        "CREATE TABLE MEDICARE.tbMedeClaimsReceipt (IdNum TEXT COLLATE NOCASE, "
        "UserId TEXT COLLATE NOCASE, Response TEXT COLLATE NOCASE);"
        "DROP TABLE MEDICARE.tbMedElectronicClaims;"
        "CREATE TABLE MEDICARE.tbMedElectronicClaims (IdNum TEXT COLLATE NOCASE, "
        "TransmittalNo TEXT COLLATE NOCASE, TransmissionControlNumber TEXT COLLATE NOCASE, "
        "TransmissionDate TEXT COLLATE NOCASE, TransmissionTime TEXT COLLATE NOCASE, "
        "ReceiptTicketNumber TEXT COLLATE NOCASE, ClaimSeriesLhio TEXT COLLATE NOCASE, "
        "TransmittedBy TEXT COLLATE NOCASE, Response TEXT COLLATE NOCASE, "
        "DateRefiled TEXT COLLATE NOCASE);");

    // Before the set-up has added the column, a receipt is still stored and read back.
    db::SaveClaimReceipt("99812", receipt("RT-OLD"));
    EXPECT_TRUE(
        db::SaveTransmittedClaim("99812", "", "", "", "", "RT-OLD", "S1", receipt("RT-CLAIM-OLD")));
    // The insert has to leave out the missing column and the query must not sort by it, since the
    // server would reject either.
    EXPECT_EQ(db::GetStoredClaimResponse("99812", false).ReceiptTicketNumber, "RT-OLD");
    EXPECT_EQ(db::GetStoredClaimResponse("99812", true).ReceiptTicketNumber, "RT-CLAIM-OLD");
    EXPECT_EQ(failures(), QStringList{});

    // The set-up adds it, once; the rows stored before have no time and count as the oldest.
    modLocalDBNewFields::AddReceiptTransDate();
    // The second call finds the columns in place and must do nothing, as adding a column twice
    // would fail with a message.
    modLocalDBNewFields::AddReceiptTransDate();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_TRUE(conn->HasColumn("MEDICARE", "tbMedeClaimsReceipt", "TransDate"));
    EXPECT_TRUE(conn->HasColumn("MEDICARE", "tbMedElectronicClaims", "TransDate"));
    // The same functions must now write the time, although they ran without the column a moment
    // ago. An answer about the column remembered from before the set-up would be wrong here.
    db::SaveClaimReceipt("99812", receipt("RT-NEW"));
    db::SaveTransmittedClaim("99812", "", "", "", "", "RT-NEW", "S2", receipt("RT-CLAIM-NEW"));
    conn->Execute("INSERT INTO MEDICARE.tbMedeClaimsReceipt (IdNum, Response) VALUES (?, ?)",
                  {"99812", receipt("RT-UNDATED")});
    EXPECT_EQ(db::GetStoredClaimResponse("99812", false).ReceiptTicketNumber, "RT-NEW");
    EXPECT_EQ(db::GetStoredClaimResponse("99812", true).ReceiptTicketNumber, "RT-CLAIM-NEW");
    EXPECT_EQ(rows("SELECT ReceiptTicketNumber, TransDate FROM MEDICARE.tbMedElectronicClaims "
                   "ORDER BY ReceiptTicketNumber"),
              (QStringList{"RT-NEW|2026-03-14 10:30:00", "RT-OLD|<null>"}));
    EXPECT_EQ(failures(), QStringList{});
}

TEST_F(TransmissionRecords, ADamagedStoredReceiptReadsAsAnEmptyReceipt) {
    // The element is never closed, so this is not well-formed XML and no field can be read from
    // it.
    db::SaveClaimReceipt("99812", "<eRECEIPT pReceiptTicketNumber=\"RT1\"");
    const ElectronicReceipt r = db::GetStoredClaimResponse("99812", false);
    EXPECT_EQ(r.ReceiptTicketNumber, "");
    EXPECT_TRUE(r.Remarks.isEmpty());
    // The raw text is still handed over, so the damaged receipt can be looked at.
    EXPECT_EQ(r.xml, "<eRECEIPT pReceiptTicketNumber=\"RT1\"");
}

using SampleTransmissions = ClaimsFixture;

TEST_F(SampleTransmissions, EveryAcknowledgedClaimReadsBackItsReceiptAndTheCounterIsAhead) {
    // This test leaves the fixture's sample rows in place. Rows without an admission are skipped,
    // because a receipt is looked up by admission.
    const QStringList claims = rows(
        "SELECT IdNum, ClaimSeriesLhio, ReceiptTicketNumber, TransmissionControlNumber FROM "
        "MEDICARE.tbMedElectronicClaims WHERE IdNum IS NOT NULL");
    // Without this check an empty result would let the loop pass without testing anything.
    ASSERT_GT(claims.size(), 10);
    for (const QString& row : claims) {
        // The parts follow the order of the SELECT: admission, series, ticket number and control
        // number.
        const QStringList f = row.split('|');
        const ElectronicReceipt fromClaim = db::GetStoredClaimResponse(f[0], true);
        const ElectronicReceipt fromUpload = db::GetStoredClaimResponse(f[0], false);
        EXPECT_EQ(fromClaim.ReceiptTicketNumber, f[2]);
        EXPECT_EQ(fromUpload.ReceiptTicketNumber, f[2]);
        EXPECT_EQ(fromClaim.TransmissionControlNumber, f[3]);
        // Looking up the series by admission and the admission by series must agree for each
        // sample claim.
        EXPECT_EQ(db::GetClaimSeriesOfAdmission(f[0]), f[1]);
        EXPECT_EQ(db::GetAdmissionOfClaimSeries(f[1]), f[0]);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedeClaimsReceipt "
                     "WHERE Response LIKE '%Bgh-ws-2026%'"),
              "0");
    // The numbers are stored as text, so the cast is needed to find the highest by value; as text,
    // "9" would beat "10".
    const QString highest =
        scalar("SELECT MAX(CAST(TransmittalNum AS INTEGER)) FROM MEDICARE.tbMedPatient");
    // The counter holds the next number to give out, which is one above the highest already given.
    EXPECT_EQ(db::GetTransmittalCounter(), QString::number(highest.toInt() + 1));
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
