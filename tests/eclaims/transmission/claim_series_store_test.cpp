// A claim's series rows (its transmitted-claim row, its documents' mark, its log line) and a
// claim's status answer are each stored whole or not at all: a workstation killed in the middle
// leaves every claim whole or untouched, a run after it completes the rest, and two
// workstations storing the same claim map never store one claim twice.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <memory>

#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/transmission/claim_series.h"
#include "eclaims/transmission_fixture.h"

using namespace eclaims;
using testsupport::ClaimsFixture;

namespace {

// Pads to four digits: admission(7) is "K0007".
QString admission(int i) {
    return QString("K%1").arg(i, 4, 10, QChar('0'));
}
// Pads to eight digits after the prefix: series(7) is "310500000007". The worker has to store
// these same strings, since wholeOf compares its rows with them.
QString series(int i) {
    return QString("3105%1").arg(i, 8, 10, QChar('0'));
}

// A worker process (tests/helpers/claim_store_worker.cpp) over the test's hospital.
class Worker {
  public:
    // A constructor cannot use a fatal assertion, so a failed start is only recorded; waitFor then
    // finds no running process and returns an empty string.
    explicit Worker(const QStringList& args) {
        p_.setProgram(testsupport::buildPath("tests/claim-store-worker"));
        p_.setArguments(args);
        p_.start();
        EXPECT_TRUE(p_.waitForStarted(10000)) << p_.errorString().toStdString();
    }
    // A test left early by a failed assertion would otherwise leave its worker busy in the
    // hospital's folder.
    ~Worker() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    // Reads the worker's lines until one starts with `prefix`; that line, or "" when the worker
    // ended or a minute passed without it.
    QString waitFor(const QString& prefix) {
        // Only waits that bring no output are counted: 600 of 100 ms make the minute. A worker
        // that keeps printing is not cut off.
        for (int waited = 0; waited < 600;) {
            // Buffered lines are read before the state is looked at, so the last line of a worker
            // that has already ended is still found. Lines that do not match are dropped, and a
            // later call cannot find them.
            while (p_.canReadLine()) {
                const QString line = QString::fromUtf8(p_.readLine()).trimmed();
                if (line.startsWith(prefix)) return line;
            }
            if (p_.state() == QProcess::NotRunning) return {};
            if (!p_.waitForReadyRead(100)) ++waited;
        }
        return {};
    }
    // kill -9, and the worker gone before the test looks at the databases.
    void kill() {
        p_.kill();
        EXPECT_TRUE(p_.waitForFinished(10000));
    }
    QString errors() { return QString::fromUtf8(p_.readAllStandardError()); }

  private:
    QProcess p_;
};

struct WholeStores : ClaimsFixture {
    // Claims K0000 ... with two ordinary documents each, not yet submitted, and a required one
    // the step leaves alone.
    void seed(int claims) {
        // The rows must be committed before a worker starts, because another process cannot see
        // uncommitted ones. The single transaction also spares a commit for each of the three rows
        // per claim.
        platform::db::Connection::Transaction tx(*conn);
        for (int i = 0; i < claims; ++i)
            for (const auto& [code, required] :
                 {std::pair{"CSF", 0}, std::pair{"SOA", 0}, std::pair{"RQD", 1}})
                conn->Execute(
                    "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                    "DocumentUrl, IsRequired, IsSubmitted) VALUES (?, ?, ?, ?, 0)",
                    {admission(i), QString(code), "http://127.0.0.1/f/" + admission(i), required});
        tx.commit();
    }
    int count(const QString& sql, const platform::db::Params& p) { return scalar(sql, p).toInt(); }
    int rowsOf(int i) {
        return count("SELECT COUNT(*) FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ?",
                     {admission(i)});
    }
    int markedOf(int i, int required = 0) {
        return count(
            "SELECT COUNT(*) FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND "
            "IsRequired = ? AND IsSubmitted = 1",
            {admission(i), required});
    }
    // Matches the full text, such as "K0003 : TRANSMISSION", so another claim's log line is not
    // counted.
    int logsOf(int i) {
        return count(
            "SELECT COUNT(*) FROM MEDICARE.tbMedEClaimsUserLogs WHERE Action = 'SUBMISSION' AND "
            "Description = ?",
            {admission(i) + " : TRANSMISSION"});
    }
    // How many of the claims are whole (one row with its series, both documents marked, one
    // log line); every other one must be untouched.
    int wholeOf(int claims) {
        // Any state between the two permitted ones fails: 1 row, 2 marked documents and 0 log
        // lines is half stored. So is a claim with two rows, which makes this a check against
        // double storing too.
        int whole = 0;
        for (int i = 0; i < claims; ++i) {
            const int rows = rowsOf(i), marked = markedOf(i), logs = logsOf(i);
            // The RQD document must stay unmarked in both states.
            EXPECT_EQ(markedOf(i, 1), 0) << "required documents are not the step's";
            if (rows == 1 && marked == 2 && logs == 1) {
                EXPECT_EQ(scalar("SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims "
                                 "WHERE IdNum = ?",
                                 {admission(i)}),
                          series(i));
                ++whole;
            } else {
                EXPECT_TRUE(rows == 0 && marked == 0 && logs == 0)
                    << admission(i).toStdString() << " half stored: " << rows << " rows, " << marked
                    << " documents marked, " << logs << " log lines";
            }
        }
        return whole;
    }
    // The arguments common to the series runs; callers append the pause or the start file.
    QStringList seriesArgs(int claims) { return {"series", data.path(), QString::number(claims)}; }
    // Runs the step to its end in a worker; the number it stored.
    int runToEnd(int claims) {
        Worker w(seriesArgs(claims));
        const QString done = w.waitFor("done ");
        EXPECT_FALSE(done.isEmpty()) << w.errors().toStdString();
        // "done " has five characters, so "done 5" gives 5. An empty answer gives 0, after the
        // failure above has been recorded.
        return done.mid(5).toInt();
    }
};

// Each case runs the step twice over the same claims: once killed, once to the end. In the first
// two cases the worker stops inside the fourth claim, so three are whole, five are untouched and
// the second run must store five.
TEST_F(WholeStores, AStepKilledInTheMiddleLeavesEachClaimWholeOrUntouchedAndARunAgainEndsIt) {
    const struct {
        const char* where;
        int claims;
        int after;             // claims stored before the kill
        const char* pausedAt;  // the statement the worker stops at; none: killed at once
    } cases[] = {
        {"at the documents' mark", 8, 3, "tbMedSupportingDocuments"},
        {"at the log line", 8, 3, "tbMedEClaimsUserLogs"},
        {"at whatever it was doing after a stored claim", 300, 20, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The case before ends with its claims all stored, so the same admissions would leave the
        // step nothing to do.
        empty({"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedEClaimsUserLogs",
               "MEDICARE.tbMedSupportingDocuments"});
        seed(c.claims);
        {
            QStringList args = seriesArgs(c.claims);
            if (c.pausedAt) args << "--pause" << QString::number(c.after) << c.pausedAt;
            // Declared in an inner block so that the process object is gone before the databases
            // are read.
            Worker w(args);
            if (c.pausedAt) {
                ASSERT_EQ(w.waitFor("paused"), "paused") << w.errors().toStdString();
            } else {
                // Claims are numbered from 0, so "stored 19" is the sign that 20 are stored.
                ASSERT_FALSE(w.waitFor(QString("stored %1").arg(c.after - 1)).isEmpty());
            }
            w.kill();
        }
        const int whole = wholeOf(c.claims);
        if (c.pausedAt) {
            EXPECT_EQ(whole, c.after);
        } else {
            // The worker goes on between printing its line and being killed, so more than 20 may
            // be whole. At a pause it stands still, and the number is exact.
            EXPECT_GE(whole, c.after);
        }
        // The second run must count just the claims the first did not finish: a larger number
        // would mean a whole claim stored again, a smaller one a claim passed over.
        EXPECT_EQ(runToEnd(c.claims), c.claims - whole);
        EXPECT_EQ(wholeOf(c.claims), c.claims);
    }
}

TEST_F(WholeStores, TwoWorkstationsStoringTheSameClaimMapStoreEachClaimOnce) {
    constexpr int kClaims = 1000;
    empty({"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedEClaimsUserLogs"});
    seed(kClaims);
    const QString go = data.file("go");
    // The start file does not exist yet. Both workers report ready before it is written, so
    // neither can get through the claims while the other is still starting.
    Worker a(seriesArgs(kClaims) << "--go" << go), b(seriesArgs(kClaims) << "--go" << go);
    ASSERT_EQ(a.waitFor("ready"), "ready") << a.errors().toStdString();
    ASSERT_EQ(b.waitFor("ready"), "ready") << b.errors().toStdString();
    testsupport::writeFile(go, "go");
    const QString doneA = a.waitFor("done "), doneB = b.waitFor("done ");
    ASSERT_FALSE(doneA.isEmpty()) << a.errors().toStdString();
    ASSERT_FALSE(doneB.isEmpty()) << b.errors().toStdString();
    // Each claim must be counted by one worker only, whatever the split: 640 and 360 would do. A
    // claim that both counted would take the sum above 1000.
    EXPECT_EQ(doneA.mid(5).toInt() + doneB.mid(5).toInt(), kClaims);
    // This lists admissions stored more than once, but a missing claim forms no group and would
    // not show; the wholeOf check below finds those.
    EXPECT_EQ(rows("SELECT IdNum, COUNT(*) FROM MEDICARE.tbMedElectronicClaims "
                   "GROUP BY IdNum HAVING COUNT(*) <> 1"),
              QStringList());
    EXPECT_EQ(rows("SELECT Description, COUNT(*) FROM MEDICARE.tbMedEClaimsUserLogs "
                   "GROUP BY Description HAVING COUNT(*) <> 1"),
              QStringList());
    EXPECT_EQ(wholeOf(kClaims), kClaims);
}

// Five starting states, one per claim: row only, row and marks, whole, stored under another
// series, and not stored at all (K0004).
TEST_F(WholeStores, AClaimLeftHalfStoredIsCompletedAndAWholeOneIsLeftAlone) {
    empty({"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedEClaimsUserLogs",
           "MEDICARE.tbMedSupportingDocuments"});
    seed(5);
    auto storeRow = [&](int i, const QString& s) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) VALUES (?, ?)",
            {admission(i), s});
    };
    auto mark = [&](int i) {
        conn->Execute(
            "UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 1 WHERE IdNum = ? AND "
            "IsRequired = 0",
            {admission(i)});
    };
    storeRow(0, series(0));  // stopped after its row
    storeRow(1, series(1));  // stopped before its log line
    mark(1);
    storeRow(2, series(2));  // whole
    mark(2);
    // The module's own function writes this line, in the form logsOf looks for, so the step has to
    // recognise it and add no second one.
    modLocalDBData::SaveUserLog("SUBMISSION", admission(2) + " : TRANSMISSION");
    storeRow(3, "999999999999");  // stored under another series: not this map's to finish
    ElectronicReceipt receipt;
    receipt.ReceiptTicketNumber = "RT-1";
    UploadedClaimsMap map;
    QStringList admissions;
    // Admission and mapping belong together by position: entry i of both lists must be the same
    // claim.
    for (int i = 0; i < 5; ++i) {
        admissions << admission(i);
        map.Mapping << UploadedClaimMapping{};
        map.Mapping.last().ClaimNumber = "CLM-" + admission(i);
        map.Mapping.last().ClaimSeriesLhio = series(i);
    }
    // Only K0004 counts as stored and is reported in the first run; K0000 and K0001 are completed
    // without being counted. The second run finds nothing to store, and the single rows and log
    // lines show that it added none.
    for (int run = 0; run < 2; ++run) {
        QList<int> shown;
        EXPECT_EQ(
            StoreClaimSeries(receipt, map, admissions, [&](int i, const QString&) { shown << i; }),
            run == 0 ? 1 : 0);
        EXPECT_EQ(shown, run == 0 ? QList<int>{4} : QList<int>{});
        for (int i : {0, 1, 2, 4}) {
            EXPECT_EQ(rowsOf(i), 1) << i;
            EXPECT_EQ(markedOf(i), 2) << i;
            EXPECT_EQ(logsOf(i), 1) << i;
        }
        // Neither count can be negative, so a sum of 0 means that K0003 got no mark and no log
        // line.
        EXPECT_EQ(markedOf(3) + logsOf(3), 0);
    }
    EXPECT_TRUE(failures().isEmpty()) << failures().join("\n").toStdString();
}

// Unlike a kill, a statement that fails does not undo the others of its claim: the row and the log
// line are kept, only the mark is missing, and both claims still count as stored.
TEST_F(WholeStores, AFailedStatementKeepsTheClaimsRowsBeforeAndAfterIt) {
    empty({"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedEClaimsUserLogs",
           "MEDICARE.tbMedSupportingDocuments"});
    seed(2);
    ElectronicReceipt receipt;
    UploadedClaimsMap map;
    for (int i = 0; i < 2; ++i) {
        map.Mapping << UploadedClaimMapping{};
        map.Mapping.last().ClaimNumber = "CLM-" + admission(i);
        map.Mapping.last().ClaimSeriesLhio = series(i);
    }
    conn->InjectFailure("tbMedSupportingDocuments", "disk I/O error");
    EXPECT_EQ(StoreClaimSeries(receipt, map, {admission(0), admission(1)}), 2);
    // The failure has to be lifted before the checks, because markedOf reads the very table it was
    // set for.
    conn->InjectFailure({});
    // One message per claim: the first failure does not stop the step from going on to the second
    // claim.
    EXPECT_EQ(failures(), QStringList({"disk I/O error", "disk I/O error"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rowsOf(i), 1);
        EXPECT_EQ(markedOf(i), 0);
        EXPECT_EQ(logsOf(i), 1);
    }
}

TEST_F(WholeStores, AStatusStoreKilledInTheMiddleKeepsNoStatusWithoutItsReasons) {
    {
        // The worker stops at its first statement on the denial reasons. A status already written
        // by then must not outlive the kill, which is why no status row may be found below.
        Worker w({"status", data.path(), "--pause", "0", "tbMedElectronicClaimStatus_Denied"});
        ASSERT_EQ(w.waitFor("paused"), "paused") << w.errors().toStdString();
        w.kill();
    }
    const QString status =
        "SELECT Status FROM MEDICARE.tbMedElectronicClaimStatus WHERE ClaimSeriesLhio = ?";
    const QString reasons =
        "SELECT Reason FROM MEDICARE.tbMedElectronicClaimStatus_Denied WHERE ClaimSeriesLhio = ? "
        "ORDER BY Reason";
    EXPECT_EQ(scalar(status, {"SYNC-DENIED-1"}), "<none>");
    EXPECT_EQ(rows(reasons, {"SYNC-DENIED-1"}), QStringList());
    {
        // The same answer stored without a pause: the killed run must have left nothing that
        // hinders this one.
        Worker w({"status", data.path()});
        ASSERT_EQ(w.waitFor("done"), "done") << w.errors().toStdString();
    }
    EXPECT_EQ(scalar(status, {"SYNC-DENIED-1"}), "DENIED");
    // The query sorts the reasons, so the comparison does not depend on the order in which they
    // were stored.
    EXPECT_EQ(rows(reasons, {"SYNC-DENIED-1"}),
              QStringList({"LATE FILING", "NO CF2", "NOT A MEMBER"}));
}

}  // namespace
