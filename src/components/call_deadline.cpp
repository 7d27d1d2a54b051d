#include "components/call_deadline.h"

namespace components {

CallDeadline::~CallDeadline() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool CallDeadline::run(Clock::time_point deadline, const std::function<void()>& call,
                       const std::function<void()>& cancel) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = true;
        fired_ = false;
        deadline_ = deadline;
        cancel_ = &cancel;
        if (!thread_.joinable()) thread_ = std::thread([this] { watch(); });
    }
    wake_.notify_all();
    // Disarmed however the call ends, so that `cancel` never outlives this frame.
    struct Disarm {
        CallDeadline* self;
        ~Disarm() {
            std::lock_guard<std::mutex> lock(self->mutex_);
            self->armed_ = false;
            self->cancel_ = nullptr;
        }
    } disarm{this};
    call();
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
}

void CallDeadline::watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        if (!armed_) {
            wake_.wait(lock);
            continue;
        }
        if (Clock::now() < deadline_) {
            wake_.wait_until(lock, deadline_);
            continue;
        }
        // Run under the lock: the caller cannot disarm, and so leave `cancel`'s frame, meanwhile.
        // Again a little later while the call still runs: a call between two sockets (still
        // connecting) had nothing to shut down yet.
        (*cancel_)();
        fired_ = true;
        deadline_ = Clock::now() + std::chrono::milliseconds(50);
    }
}

}  // namespace components
