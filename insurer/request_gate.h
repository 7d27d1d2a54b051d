#pragma once
// The insurer's front door. It accepts every connection itself and hands one to the HTTP
// server's workers only once its request line and headers are complete, so a caller that
// connects and says nothing, or sends its request a byte at a time, never holds a worker;
// such a connection is dropped when its head is not complete within the deadline. A kept
// connection's next request gets the same deadline, counted from the end of the last answer.

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace insurer {

// The HTTP server the gate feeds: it listens through the gate's socket, not its own.
class GatedServer : public httplib::Server {
  public:
    // The listening socket the server's kept connections check that it still runs by.
    void setListener(socket_t sock) { svr_sock_ = sock; }
    socket_t listener() const { return svr_sock_; }
    // httplib listens with a backlog of 5; listening again only changes the backlog.
    void widenBacklog(int backlog) {
        if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, backlog);
    }
};

class RequestGate {
  public:
    // `server` serves the connections handed over, on `workers` threads of the gate's own.
    RequestGate(GatedServer& server, size_t workers, std::chrono::milliseconds headDeadline);
    ~RequestGate();  // stops
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Serves the connections of the listening socket `listener` (which the gate closes when
    // it stops) from a thread of its own.
    void start(int listener);
    void stop();
    bool running() const { return running_; }

    // Called on a worker by the server's hooks: the head of a request was read, and an answer
    // was written (the next head's deadline starts).
    void headRead();
    void answered();

  private:
    void acceptLoop();
    void serve(int sock);
    void arm(int sock, bool on);

    GatedServer& server_;
    size_t workers_;
    std::chrono::milliseconds headDeadline_;
    std::unique_ptr<httplib::ThreadPool> pool_;
    std::thread thread_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};  // a pipe that ends the accept loop's wait
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    // The connections in a worker's hands waiting for a request's head, with their deadlines.
    std::map<int, std::chrono::steady_clock::time_point> waiting_;
};

}  // namespace insurer
