/*
 * Carries a co_await over to the scheduler by copying the wait into the shared state and queueing
 * it, and frees the coroutine frame when asked.
 */
#include "Sequence.h"

#include <exception>

#include "SequenceScheduler.h"

namespace platform {

SequenceState::~SequenceState() {
    destroyFrame();
}

void SequenceState::destroyFrame() noexcept {
    if (coro) {
        auto c = coro;
        // Cleared before destroy(), so a nested call from a destructor in the frame finds nothing
        // left to destroy.
        coro = nullptr;
        c.destroy();
    }
    condition = nullptr;
}

void Sequence::promise_type::unhandled_exception() noexcept {
    std::terminate();
}

const std::string& SequenceHandle::name() const noexcept {
    static const std::string none;
    return state_ ? state_->name : none;
}

void SequenceHandle::await_suspend(Sequence::Handle h) const {
    std::shared_ptr<SequenceState> other = state_;
    WaitAwaiter w{WaitKind::Until, 0, [other] {
                      return other->status == SequenceStatus::Finished ||
                             other->status == SequenceStatus::Aborted;
                  }};
    w.await_suspend(h);
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceState* s = h.promise().state;
    if (s->status == SequenceStatus::Aborted) return;  // stopped while running: ends here
    s->wait = kind;
    s->condition = std::move(condition);
    // Still a duration here; enqueue() adds the current time for the two timed waits, so it must
    // run after this.
    s->deadline = amount;
    s->status = SequenceStatus::Waiting;
    s->scheduler->enqueue(s->shared_from_this());
}

}  // namespace platform
