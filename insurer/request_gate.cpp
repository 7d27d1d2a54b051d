#include "insurer/request_gate.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include <string_view>
#include <unordered_map>

namespace insurer {

namespace {

using Clock = std::chrono::steady_clock;

// httplib serves an accepted connection only from its own accept loop, through a member the
// class keeps to itself; an explicit instantiation may name it, and so hands out its address.
// Called through that address on a server class that does not override it, it serves the
// connection as httplib's loop would: requests, kept-alive follow-ups, and the close.
using ServeSocket = bool (httplib::Server::*)(socket_t);
ServeSocket serveSocket();
template <ServeSocket member>
struct ServeSocketAccess {
    friend ServeSocket serveSocket() { return member; }
};
template struct ServeSocketAccess<&httplib::Server::process_and_close_socket>;

// A head larger than this is handed over as it is: the server answers it.
constexpr size_t kMaxPeek = 16 * 1024;
// How often the gate looks at its deadlines when nothing arrives.
constexpr auto kTick = std::chrono::milliseconds(50);

thread_local int tServing = -1;

// Whether the bytes waiting on `sock` hold a complete request head: 1 yes (or too many to
// wait for), 0 not yet, -1 the caller closed or the socket failed.
int headState(int sock) {
    static thread_local char buffer[kMaxPeek];
    const ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) return -1;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    if (static_cast<size_t>(n) == sizeof buffer) return 1;
    const std::string_view seen(buffer, static_cast<size_t>(n));
    return seen.find("\n\r\n") != std::string_view::npos ||
                   seen.find("\n\n") != std::string_view::npos
               ? 1
               : 0;
}

}  // namespace

RequestGate::RequestGate(GatedServer& server, size_t workers,
                         std::chrono::milliseconds headDeadline)
    : server_(server), workers_(workers), headDeadline_(headDeadline) {}

RequestGate::~RequestGate() {
    stop();
}

void RequestGate::start(int listener) {
    listener_ = listener;
    ::fcntl(listener_, F_SETFL, ::fcntl(listener_, F_GETFL) | O_NONBLOCK);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    server_.setListener(listener_);
    pool_ = std::make_unique<httplib::ThreadPool>(workers_);
    running_ = true;
    thread_ = std::thread([this] { acceptLoop(); });
}

void RequestGate::stop() {
    if (!thread_.joinable()) return;
    running_ = false;
    if (wake_[1] >= 0) [[maybe_unused]]
        const ssize_t n = ::write(wake_[1], "x", 1);
    thread_.join();
    // Kept connections end at their next look at the listener; waiting ones at once.
    server_.setListener(INVALID_SOCKET);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [sock, deadline] : waiting_) ::shutdown(sock, SHUT_RDWR);
    }
    pool_->shutdown();
    pool_.reset();
    ::close(listener_);
    listener_ = -1;
    for (int& fd : wake_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void RequestGate::headRead() {
    if (tServing >= 0) arm(tServing, false);
}

void RequestGate::answered() {
    if (tServing >= 0) arm(tServing, true);
}

void RequestGate::arm(int sock, bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (on)
        waiting_[sock] = Clock::now() + headDeadline_;
    else
        waiting_.erase(sock);
}

void RequestGate::serve(int sock) {
    // The server closes its own copy; `sock` keeps the descriptor's number taken until the
    // deadline entry is gone, so the gate never shuts down a newer connection by mistake.
    const int work = ::dup(sock);
    if (work >= 0) {
        tServing = sock;
        (server_.*serveSocket())(work);
        tServing = -1;
    }
    arm(sock, false);
    ::close(sock);
}

void RequestGate::acceptLoop() {
    // Edge-triggered for the callers still sending their heads: the bytes stay unread (the
    // server reads them), and each new arrival wakes the loop once.
    const int ep = ::epoll_create1(EPOLL_CLOEXEC);
    const auto watch = [ep](int fd, uint32_t events) {
        epoll_event e{};
        e.events = events;
        e.data.fd = fd;
        return ::epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e) == 0;
    };
    watch(wake_[0], EPOLLIN);
    watch(listener_, EPOLLIN);
    std::unordered_map<int, Clock::time_point> pending;
    const auto drop = [&](int sock) {
        ::epoll_ctl(ep, EPOLL_CTL_DEL, sock, nullptr);
        pending.erase(sock);
    };
    epoll_event events[256];
    while (running_) {
        const int n = ::epoll_wait(ep, events, 256, static_cast<int>(kTick.count()));
        if (!running_) break;
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < n; ++i) {
            const int fd = events[i].data.fd;
            if (fd == wake_[0]) continue;
            if (fd == listener_) {
                while (true) {
                    // A blocking socket: the server reads and writes with waits of its own.
                    const int sock = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (sock < 0) break;
                    if (!watch(sock, EPOLLIN | EPOLLRDHUP | EPOLLET)) {
                        ::close(sock);
                        continue;
                    }
                    pending[sock] = now + headDeadline_;
                }
                continue;
            }
            if (!pending.count(fd)) continue;
            const int state = headState(fd);
            if (state == 0) continue;
            drop(fd);
            if (state > 0)
                pool_->enqueue([this, fd] { serve(fd); });
            else
                ::close(fd);
        }
        // Heads past their deadline, on new connections and on kept ones.
        for (auto it = pending.begin(); it != pending.end();) {
            if (now < it->second) {
                ++it;
                continue;
            }
            ::epoll_ctl(ep, EPOLL_CTL_DEL, it->first, nullptr);
            ::close(it->first);
            it = pending.erase(it);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (now >= it->second) {
                ::shutdown(it->first, SHUT_RDWR);
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& [sock, deadline] : pending) ::close(sock);
    ::close(ep);
}

}  // namespace insurer
