// A write transaction's start against another workstation that holds the write lock: once
// past the busy wait the start is tried again, and a second failure says so with nothing
// written.
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>

#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::DbError;

namespace {

using Clock = std::chrono::steady_clock;

struct BusyWorkstations : ::testing::Test {
    testsupport::TempDir tmp;
    std::shared_ptr<Connection> conn = Connection::open(tmp.path());
    void SetUp() override {
        conn->ExecuteScript("CREATE TABLE MEDICARE.tbRows (Name TEXT);");
        conn->SetBusyTimeout(kBusyMs);
    }
    static constexpr int kBusyMs = 500;

    // Another workstation holds the write lock from before `taken` is counted down until
    // `release` returns true, then commits its own row.
    std::thread holder(std::latch& taken, std::function<void()> release) {
        return std::thread([this, &taken, release] {
            auto other = Connection::open(tmp.path());
            {
                Connection::Transaction tx(*other);
                other->Execute("INSERT INTO MEDICARE.tbRows (Name) VALUES ('OTHER')");
                taken.count_down();
                release();
                tx.commit();
            }
        });
    }
    int rows(const QString& name) {
        return conn->OpenClient("SELECT Name FROM MEDICARE.tbRows WHERE Name = ?", {name})
            .recordCount();
    }
};

TEST_F(BusyWorkstations, AStartThatOutlastsOneBusyWaitIsTriedAgainAndSaves) {
    std::latch taken(1);
    // Held one and a half busy waits: the first try fails, the second gets the lock.
    std::thread other = holder(
        taken, [] { std::this_thread::sleep_for(std::chrono::milliseconds(kBusyMs * 3 / 2)); });
    taken.wait();
    const auto t0 = Clock::now();
    EXPECT_NO_THROW({
        Connection::Transaction tx(*conn);
        conn->Execute("INSERT INTO MEDICARE.tbRows (Name) VALUES ('MINE')");
        tx.commit();
    });
    other.join();
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(kBusyMs)) << "the lock was taken";
    EXPECT_EQ(rows("MINE"), 1);
    EXPECT_EQ(rows("OTHER"), 1);
}

TEST_F(BusyWorkstations, AStartThatOutlastsBothWaitsFailsClearlyWithNothingWritten) {
    std::latch taken(1), failed(1);
    std::thread other = holder(taken, [&] { failed.wait(); });
    taken.wait();
    QString message;
    const auto t0 = Clock::now();
    try {
        Connection::Transaction tx(*conn);
        conn->Execute("INSERT INTO MEDICARE.tbRows (Name) VALUES ('MINE')");
        tx.commit();
    } catch (const DbError& e) {
        message = e.message();
    }
    const auto waited = Clock::now() - t0;
    failed.count_down();
    other.join();
    EXPECT_TRUE(
        message.startsWith("database is locked: another workstation held the hospital "
                           "database for more than 1 seconds. This save was not stored"))
        << message.toStdString();
    EXPECT_GE(waited, std::chrono::milliseconds(2 * kBusyMs - 50)) << "both waits were made";
    EXPECT_EQ(rows("MINE"), 0);
    // The connection is usable once the other workstation is done.
    Connection::Transaction tx(*conn);
    conn->Execute("INSERT INTO MEDICARE.tbRows (Name) VALUES ('MINE')");
    tx.commit();
    EXPECT_EQ(rows("MINE"), 1);
}

}  // namespace
