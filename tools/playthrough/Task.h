// A small coroutine for the autopilot's plans: a plan reads as a child's play, step after step,
// and `co_await nextFrame()` gives the game one frame. A task awaited from another runs to its
// end before the caller goes on; the driver resumes whichever task is waiting for the next frame.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace autopilot {

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> caller;
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                std::coroutine_handle<> c = h.promise().caller;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };

    explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (h_) h_.destroy();
    }

    [[nodiscard]] bool done() const { return !h_ || h_.done(); }
    [[nodiscard]] std::coroutine_handle<> handle() const { return h_; }

    // Awaited by another task: this one starts now and hands back to the caller at its end.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        h_.promise().caller = caller;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> h_;
};

// The task waiting for the next frame; the driver resumes it once per frame.
inline std::coroutine_handle<>& waiting() {
    static std::coroutine_handle<> h;
    return h;
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept { waiting() = h; }
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
    return {};
}

// Starts `root` (it runs up to its first frame wait); then call step() once per frame.
inline void start(Task& root) {
    waiting() = {};
    root.handle().resume();
}
inline void step() {
    std::coroutine_handle<> h = std::exchange(waiting(), {});
    if (h) h.resume();
}

}  // namespace autopilot
