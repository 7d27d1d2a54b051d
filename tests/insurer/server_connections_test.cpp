// The stand-in insurer under many connections at once, idle connections, and request bodies
// sent in chunks: every caller is answered and no body gets past the size cap.

#include <sys/socket.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "insurer/server.h"
#include "raw_connection.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::RawConnection;

class ServerConnections : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void start() {
        port_ = server_.start();
        ASSERT_GT(port_, 0);
    }
    // One probe with a fresh client; the status, or -1 when no answer came.
    int probe(int connectSec = 5, int readSec = 5) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(connectSec, 0);
        client.set_read_timeout(readSec, 0);
        const httplib::Result res = client.Get(insurer::Server::kEndpointPath);
        return res ? res->status : -1;
    }

    QTemporaryDir dir_;
    insurer::Server server_{dir_.filePath("state")};
    int port_ = 0;
};

TEST_F(ServerConnections, ABurstOfConcurrentConnectionsIsAnsweredInFull) {
    start();
    constexpr int kCallers = 200;
    std::latch ready(kCallers);
    std::atomic<int> answered{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i)
        callers.emplace_back([&] {
            ready.arrive_and_wait();  // all connect at once
            // Accepted by the system at once, even before the server takes the connection.
            if (probe(1, 5) == 200) ++answered;
        });
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(answered.load(), kCallers);
}

TEST_F(ServerConnections, IdleConnectionsDoNotKeepANewRequestWaiting) {
    start();
    // Callers that connect and say nothing, or stop half-way through the request line.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port_));
        ASSERT_GE(idle.back()->fd, 0);
        if (i % 2) {
            ASSERT_TRUE(idle.back()->send("GET /claims-service HT"));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // all taken up by the server

    const auto began = Clock::now();
    EXPECT_EQ(probe(), 200);
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(2));
}

TEST_F(ServerConnections, ABodyOfUndeclaredLengthOverTheCapIsRefused) {
    constexpr size_t kCap = 64 * 1024;
    server_.setMaxRequestBytes(kCap);
    start();
    const struct {
        const char* path;
        bool chunked;  // else no length at all: the body runs until the connection closes
    } cases[] = {
        {insurer::Server::kEndpointPath, true},
        {insurer::Server::kEndpointPath, false},
        {"/nowhere", true},
        {"/nowhere", false},
    };
    const std::string piece(16 * 1024, '<');
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.chunked ? " chunked" : " without length"));
        RawConnection conn(port_);
        ASSERT_GE(conn.fd, 0);
        ASSERT_TRUE(conn.send(std::string("POST ") + c.path +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/xml\r\n" +
                              (c.chunked ? "Transfer-Encoding: chunked\r\n" : "") +
                              "Connection: close\r\n\r\n"));
        // Four times the cap; the server may stop reading and close early.
        for (size_t sent = 0; sent < 4 * kCap; sent += piece.size()) {
            if (!conn.send(c.chunked ? "4000\r\n" + piece + "\r\n" : piece)) break;
        }
        if (c.chunked) conn.send("0\r\n\r\n");
        ::shutdown(conn.fd, SHUT_WR);
        const std::string reply = conn.receive(5000);
        EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 413") << reply.substr(0, 200);
    }
    // A body within the cap, sent in chunks, is still read and answered.
    RawConnection c(port_);
    ASSERT_TRUE(
        c.send("POST /claims-service HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/xml\r\nTransfer-Encoding: chunked\r\n"
               "Connection: close\r\n\r\n5\r\n<a/>\n\r\n0\r\n\r\n"));
    const std::string reply = c.receive(5000);
    EXPECT_NE(reply.substr(0, 12), "HTTP/1.1 413") << reply.substr(0, 200);
    EXPECT_EQ(reply.substr(0, 9), "HTTP/1.1 ") << reply.substr(0, 200);
    EXPECT_EQ(probe(), 200);
}

}  // namespace
