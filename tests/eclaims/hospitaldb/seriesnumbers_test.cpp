/*
 * Checks the drawing and storing of series numbers for claim documents, along with the lookups
 * that say whether an admission is numbered or a document verified. The tests set the platform
 * clock, save through the database functions and read the stored rows back, since the clock's year
 * and month pick the run that a number belongs to. A draw takes the highest number stored for that
 * month and adds one. The last test repeats this from two threads with a connection each, to show
 * that simultaneous draws stay distinct.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/seriesnumbers.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/transmission_fixture.h"

using namespace eclaims;
namespace db = eclaims::modLocalDBData;
using testsupport::ClaimsFixture;

namespace {

struct SeriesNumbers : ClaimsFixture {
    void SetUp() override {
        ClaimsFixture::SetUp();
        // Numbers continue from whatever rows are stored, so the tests can expect a first draw of
        // "1" only if these tables start out empty.
        empty({"MEDICARE.tbMedEClaimsCF4XmlSeries", "MEDICARE.tbMedEClaimsESOAXmlSeries",
               "MEDICARE.tbMedEClaimsCF5XmlSeries", "MEDICARE.tbMedEClaimsCF4Xml",
               "MEDICARE.tbMedEClaimsDataVerification"});
    }
    void at(const QDateTime& when) { platform::os::setClock(when); }
    // Ordering by rowid returns the rows in the order they were saved, so an index into the list
    // is the position of the save: stored[4] is the fifth, A5.
    QStringList cf4() {
        return rows(
            "SELECT IdNum, Trans_Year, Trans_Month, SeriesNo, TransDate FROM "
            "MEDICARE.tbMedEClaimsCF4XmlSeries ORDER BY rowid");
    }
};

// The numbers are stored as text, where "9" ranks above "10". A maximum taken over text would
// therefore answer "10" again for the eleventh save, which is why the test goes past ten.
TEST_F(SeriesNumbers, NumbersRunPerMonthAsWholeNumbers) {
    at(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 58)));
    EXPECT_EQ(db::GetNextCf4XmlSeriesNo(platform::os::now()), "1");
    for (int i = 1; i <= 10; ++i) db::SaveCf4XmlSeries(QString("A%1").arg(i));
    at(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    db::SaveCf4XmlSeries("A11");  // after "9" comes "10", and "11" after "10"
    // One second later the month has changed, so B1 starts again at 1 although March has reached
    // 11.
    at(QDateTime(QDate(2026, 4, 1), QTime(0, 0, 0)));
    db::SaveCf4XmlSeries("B1");
    const QStringList stored = cf4();
    ASSERT_EQ(stored.size(), 12);
    EXPECT_EQ(stored[4], "A5|2026|3|5|2026-03-31 23:59:58");
    EXPECT_EQ(stored[9], "A10|2026|3|10|2026-03-31 23:59:58");
    EXPECT_EQ(stored[10], "A11|2026|3|11|2026-03-31 23:59:59");
    EXPECT_EQ(stored[11], "B1|2026|4|1|2026-04-01 00:00:00");
    // Day and hour play no part: midnight on 1 March precedes the stored rows, yet the answer is
    // 11 + 1 = 12. The same month of 2025 has no rows and begins at 1.
    EXPECT_EQ(db::GetNextCf4XmlSeriesNo(QDateTime(QDate(2026, 3, 1), QTime(0, 0))), "12");
    EXPECT_EQ(db::GetNextCf4XmlSeriesNo(QDateTime(QDate(2025, 3, 1), QTime(0, 0))), "1");

    // Each kind counts on its own.
    db::SaveEsoaXmlSeries("A1");
    db::SaveCf5XmlSeries("A1");
    EXPECT_EQ(scalar("SELECT SeriesNo FROM MEDICARE.tbMedEClaimsESOAXmlSeries"), "1");
    EXPECT_EQ(scalar("SELECT SeriesNo FROM MEDICARE.tbMedEClaimsCF5XmlSeries"), "1");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SeriesNumbers, AnAdmissionCountsAsNumberedByEitherTable) {
    EXPECT_FALSE(db::HasCf4XmlSeries("A1"));
    // This row goes straight into the document table, leaving the series table empty, so a true
    // answer can come from the document table alone.
    conn->Execute("INSERT INTO MEDICARE.tbMedEClaimsCF4Xml (IdNum, SeriesNo) VALUES ('A1', '7')");
    EXPECT_TRUE(db::HasCf4XmlSeries("A1"));
    EXPECT_FALSE(db::HasEsoaXmlSeries("A1"));
    db::SaveEsoaXmlSeries("A1");
    EXPECT_TRUE(db::HasEsoaXmlSeries("A1"));
    EXPECT_FALSE(db::HasCf5XmlSeries("A1"));
    // The document table does not count for the numbering.
    EXPECT_EQ(db::GetNextCf4XmlSeriesNo(platform::os::now()), "1");
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(SeriesNumbers, ANumberThatCannotBeDrawnIsNeverStored) {
    db::SaveCf4XmlSeries("A1");
    conn->Execute("UPDATE MEDICARE.tbMedEClaimsCF4XmlSeries SET SeriesNo = 'X1'");
    // 'X1' has no numeric value, so the draw gives "" and the save of A2 stores nothing. Both
    // calls report a failure, which makes two, and A1 remains the sole row.
    EXPECT_EQ(db::GetNextCf4XmlSeriesNo(platform::os::now()), "");
    db::SaveCf4XmlSeries("A2");
    EXPECT_EQ(cf4().size(), 1);
    EXPECT_EQ(failures().size(), 2);
    EXPECT_TRUE(failures().last().contains("'X1'")) << failures().last().toStdString();

    // A readable number is put back first, so that the injected error is what makes the next draw
    // fail.
    conn->Execute("UPDATE MEDICARE.tbMedEClaimsCF4XmlSeries SET SeriesNo = '1'");
    conn->InjectFailure("COALESCE(MAX(CAST", "deadlock victim");
    {
        db::SaveChain chain;
        db::SaveCf4XmlSeries("A3");
        EXPECT_FALSE(chain.Commit());  // a failed draw breaks the caller's chain
    }
    EXPECT_EQ(cf4().size(), 1);
    EXPECT_EQ(failures().last(), "deadlock victim");
}

TEST_F(SeriesNumbers, TheVerificationFunctionsAnswerForTheirDocument) {
    // A1 and A2 hold different documents with different answers, so a lookup that ignored the
    // document type or the admission would give a wrong result below.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedEClaimsDataVerification (IdNum, DocumentType, IsVerified) "
        "VALUES ('A1', 'CF4', 1), ('A1', 'SOA', 0), ('A2', 'SOA', 1), ('A3', 'CF4', NULL)");
    EXPECT_TRUE(db::IsCf4Verified("A1"));
    EXPECT_FALSE(db::IsEsoaVerified("A1"));
    EXPECT_FALSE(db::IsCf4Verified("A2"));
    EXPECT_TRUE(db::IsEsoaVerified("A2"));
    EXPECT_FALSE(db::IsCf4Verified("NONE"));
    EXPECT_FALSE(ui().anyShown());
    // A check still pending has no answer: it cannot be read as verified.
    EXPECT_FALSE(db::IsCf4Verified("A3"));
    // Both a missing row and a stored 0 gave false silently; the NULL also gives false but leaves
    // one failure behind.
    EXPECT_EQ(failures().size(), 1);
}

// A host user whose connection is the one of the thread asking, as each workstation has its
// own connection to the hospital's server.
class WorkstationUser : public testsupport::FakeUser {
  public:
    using FakeUser::FakeUser;
    // A thread that has not set its own connection, such as the one running the test, gets the
    // fixture's.
    std::shared_ptr<platform::db::Connection> SQLConnection() const override {
        return mine ? mine : conn;
    }
    // Both threads share one user object through gQueltaUser, so the connection has to be
    // thread_local for each of them to get its own.
    static thread_local std::shared_ptr<platform::db::Connection> mine;
};
thread_local std::shared_ptr<platform::db::Connection> WorkstationUser::mine;

TEST_F(SeriesNumbers, TwoWorkstationsDrawingAtOnceNeverDrawTheSameNumber) {
    empty({"Medicare.tbMedSupportingDocumentSeries"});
    auto workstations = std::make_shared<WorkstationUser>(conn);
    gQueltaUser = workstations;
    const QString folder = data.path();
    constexpr int kStations = 2, kDraws = 25;
    std::atomic<int> ready{0};
    auto station = [&](int n) {
        WorkstationUser::mine = platform::db::Connection::open(folder, "MEDICARE");
        // Each thread counts itself in once its connection is open, then spins until the other has
        // too. Without this wait one thread could finish its draws before the other began, and
        // nothing would overlap.
        ++ready;
        while (ready < kStations) std::this_thread::yield();
        for (int i = 0; i < kDraws; ++i) {
            db::SaveCf4XmlSeries(QString("W%1-%2").arg(n).arg(i));
            // The document type alternates while the admission stays A1. The numbering runs across
            // both types, as the single run from 1 to 50 expected below shows.
            db::SaveDocumentSeries("A1", i % 2 ? "SOA" : "CSF");
        }
        WorkstationUser::mine.reset();
    };
    std::vector<std::thread> threads;
    for (int n = 0; n < kStations; ++n) threads.emplace_back(station, n);
    for (auto& t : threads) t.join();

    // Two stations with 25 draws each must give exactly 1 to 50. A number drawn twice or skipped
    // would make the lists differ. The queries sort by the cast value because as text "10" comes
    // before "2".
    QStringList expected;
    for (int i = 1; i <= kStations * kDraws; ++i) expected << QString::number(i);
    EXPECT_EQ(rows("SELECT SeriesNo FROM MEDICARE.tbMedEClaimsCF4XmlSeries "
                   "ORDER BY CAST(SeriesNo AS INTEGER)"),
              expected);
    EXPECT_EQ(rows("SELECT SeriesNo FROM Medicare.tbMedSupportingDocumentSeries "
                   "WHERE IdNum = 'A1' ORDER BY CAST(SeriesNo AS INTEGER)"),
              expected);
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
