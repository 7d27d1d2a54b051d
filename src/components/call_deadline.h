#pragma once
// A total deadline for blocking calls whose own limits apply to each step only (a socket read
// waits at most so long, but a peer that sends one byte before each wait runs out keeps the call
// going for as long as it likes). One watch thread per object, started with the first call and
// ended with the object, cuts a call short when its deadline passes.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace components {

class CallDeadline {
  public:
    using Clock = std::chrono::steady_clock;

    CallDeadline() = default;
    ~CallDeadline();
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    // Runs `call` on this thread. When it is still running at `deadline`, `cancel` runs on the
    // watch thread, and again every 50 ms until `call` returns; it must make `call` return soon
    // (shut its socket down). Returns whether `cancel` ran. One call at a time per object.
    bool run(Clock::time_point deadline, const std::function<void()>& call,
             const std::function<void()>& cancel);

  private:
    void watch();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool armed_ = false, fired_ = false, quit_ = false;
    Clock::time_point deadline_;
    const std::function<void()>* cancel_ = nullptr;
};

}  // namespace components
