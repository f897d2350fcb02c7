// Timed sequences: C++20 coroutines that a component runs over many frames.
//
//   Sequence JobSite::bubble() {
//       co_await seconds(1.0);      // scaled game time; held while the time scale is 0
//       showIcon();
//       co_await nextFrame();
//   }
//   startSequence("Bubble", bubble());
//
// A sequence runs at once up to its first wait. It belongs to its component's object and ends,
// without running its remaining steps, when that object is switched off or destroyed, or when
// it is stopped. A sequence that stops itself (or switches off its own object) runs on to its
// next wait and ends there. Waits: seconds (scaled), realSeconds (unscaled), nextFrame,
// endOfFrame, physicsStep, until(condition), and a SequenceHandle (until that sequence ends).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The browser build's C++ library (libc++ 13) has the coroutine support under its older,
// experimental name; the language feature is the same.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform {
namespace coroutines = std;
}
#else
#include <experimental/coroutine>
namespace platform {
namespace coroutines = std::experimental;
}
#endif

namespace platform {

class Component;
class SequenceScheduler;

enum class SequenceStatus { Running, Waiting, Finished, Aborted };

enum class WaitKind : std::uint8_t {
    None,
    Frame,
    Seconds,
    RealSeconds,
    Until,
    EndOfFrame,
    PhysicsStep
};

struct SequenceState : std::enable_shared_from_this<SequenceState> {
    coroutines::coroutine_handle<> coro;
    Component* owner = nullptr;
    SequenceScheduler* scheduler = nullptr;
    std::string name;
    SequenceStatus status = SequenceStatus::Running;
    bool executing = false;
    WaitKind wait = WaitKind::None;
    std::uint64_t since = 0;  // frame (or physics step) number the wait began in
    double deadline = 0;
    std::function<bool()> condition;

    SequenceState() = default;
    SequenceState(const SequenceState&) = delete;
    SequenceState& operator=(const SequenceState&) = delete;
    ~SequenceState();
    void destroyFrame() noexcept;
};

// The coroutine type of a sequence. Created suspended; started by Component::startSequence.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        Sequence get_return_object() {
            return Sequence{coroutines::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coroutines::suspend_always initial_suspend() noexcept { return {}; }
        coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        [[noreturn]] void unhandled_exception() noexcept;
    };
    using Handle = coroutines::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }
    Handle release() noexcept {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// A handle to a started sequence. Empty handles read as finished.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
    [[nodiscard]] bool running() const noexcept {
        return state_ && (state_->status == SequenceStatus::Running ||
                          state_->status == SequenceStatus::Waiting);
    }
    [[nodiscard]] SequenceStatus status() const noexcept {
        return state_ ? state_->status : SequenceStatus::Finished;
    }
    [[nodiscard]] const std::string& name() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return !state_; }
    [[nodiscard]] const std::shared_ptr<SequenceState>& state() const noexcept { return state_; }
    void reset() noexcept { state_.reset(); }

    // Awaiting a handle waits until that sequence has ended (checked once a frame).
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SequenceState> state_;
};

// --- waits --------------------------------------------------------------------------------

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// N seconds of scaled game time (at least until the next frame).
[[nodiscard]] inline WaitAwaiter seconds(double s) {
    return {WaitKind::Seconds, s, {}};
}
// N seconds of unscaled time: goes on while paused.
[[nodiscard]] inline WaitAwaiter realSeconds(double s) {
    return {WaitKind::RealSeconds, s, {}};
}
[[nodiscard]] inline WaitAwaiter nextFrame() {
    return {WaitKind::Frame, 0, {}};
}
[[nodiscard]] inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
[[nodiscard]] inline WaitAwaiter physicsStep() {
    return {WaitKind::PhysicsStep, 0, {}};
}
// Until the condition holds; checked once a frame, from the next frame on.
[[nodiscard]] inline WaitAwaiter until(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

}  // namespace platform
