#pragma once
// Several workstations at once: each runs the module's procedures on a thread of its own, over
// a connection of its own to the same hospital databases, as the host of each workstation
// would. The host user installed as gQueltaUser hands each thread its own connection.

#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include "eclaims/module_fixture.h"

namespace testsupport {

// The connection of the workstation that runs on this thread; none on the test's own thread.
inline thread_local std::shared_ptr<platform::db::Connection> tWorkstationConnection;

class WorkstationsUser : public FakeUser {
  public:
    using FakeUser::FakeUser;
    std::shared_ptr<platform::db::Connection> SQLConnection() const override {
        return tWorkstationConnection ? tWorkstationConnection : conn;
    }
};

// Runs body(workstation) for workstations 0 .. count-1 at the same time, each on its own thread
// with its own connection opened on dataFolder; returns when all are done. gQueltaUser must be a
// WorkstationsUser.
inline void onWorkstations(const QString& dataFolder, int count,
                           const std::function<void(int)>& body) {
    std::latch ready(count);
    std::vector<std::thread> threads;
    for (int w = 0; w < count; ++w) {
        threads.emplace_back([&, w] {
            tWorkstationConnection = platform::db::Connection::open(dataFolder, "MEDICARE");
            ready.arrive_and_wait();
            body(w);
            tWorkstationConnection.reset();  // closed on the thread that opened it
        });
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace testsupport
