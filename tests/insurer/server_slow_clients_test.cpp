// The stand-in insurer with many callers that hold their connections open without finishing a
// request: probes are still answered at once, and such a connection is dropped at the deadline.

#include <gtest/gtest.h>
#include <httplib.h>

#include <poll.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "insurer/server.h"
#include "raw_connection.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::RawConnection;

int probe(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(2, 0);
    const httplib::Result res = client.Get(insurer::Server::kEndpointPath);
    return res ? res->status : -1;
}

TEST(ServerSlowClients, ProbesAreAnsweredBesideSlowAndIdleCallers) {
    QTemporaryDir dir;
    insurer::Server server(dir.filePath("state"));
    const int port = server.start();
    // 200 callers that connect and say nothing, and 70 that send their head a byte every half
    // second: more than the server has workers.
    std::vector<std::unique_ptr<RawConnection>> idle, slow;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port));
        ASSERT_GE(idle.back()->fd, 0);
    }
    for (int i = 0; i < 70; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_GE(slow.back()->fd, 0);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        const std::string head =
            "GET /claims-service HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(200, 'p') +
            "\r\n\r\n";
        for (size_t at = 0; !done && at < head.size(); ++at) {
            for (const auto& c : slow) c->send(head.substr(at, 1));
            for (int k = 0; !done && k < 50; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // all taken up by the server

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(port), 200);
    }

    // Past the deadline the server has closed the idle connections.
    const std::string rest = idle.front()->receive(6000);
    EXPECT_EQ(rest.find("HTTP/1.1 200"), std::string::npos) << rest;
    char byte = 0;
    EXPECT_EQ(::recv(idle.front()->fd, &byte, 1, MSG_DONTWAIT), 0) << "still open";
    done = true;
    trickle.join();
}

TEST(ServerSlowClients, AKeptConnectionWhoseNextHeadStallsIsDropped) {
    QTemporaryDir dir;
    insurer::Server server(dir.filePath("state"));
    const int port = server.start();
    RawConnection conn(port);
    ASSERT_GE(conn.fd, 0);
    // A whole request is answered and the connection kept; the next one stops half-way.
    ASSERT_TRUE(conn.send("GET /claims-service HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string first = conn.receive(500);
    EXPECT_EQ(first.substr(0, 12), "HTTP/1.1 200") << first;
    // The next head comes a byte every 300 ms, each well inside the wait for a read.
    const std::string next = "GET /claims-service HTTP/1.1\r\nX-Pad: " + std::string(100, 'p');
    const auto began = Clock::now();
    bool closed = false;
    for (size_t at = 0; at < next.size() && !closed; ++at) {
        if (!conn.send(next.substr(at, 1))) break;
        pollfd p{conn.fd, POLLIN, 0};
        if (::poll(&p, 1, 300) > 0) {
            char byte = 0;
            closed = ::recv(conn.fd, &byte, 1, MSG_DONTWAIT) == 0;
        }
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(6));
    EXPECT_EQ(probe(port), 200);
}

}  // namespace
