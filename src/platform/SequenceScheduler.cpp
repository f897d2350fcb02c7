/*
 * Runs sequences by keeping each waiting one in a list for its phase: frame, end of frame or
 * physics step. A phase takes its list, resumes the entries that are due and puts the others back;
 * a resumed sequence that waits again re-enters through enqueue(). Stopping only marks a waiting
 * entry and frees its frame, and the next pass over the list drops it.
 */
#include "SequenceScheduler.h"

#include <utility>

namespace platform {

SequenceScheduler::~SequenceScheduler() {
    // Handles may keep a state alive longer than the scheduler, so the frames are destroyed here
    // explicitly.
    for (auto* list : {&frameWaits_, &endWaits_, &physicsWaits_})
        for (auto& s : *list) s->destroyFrame();
}

std::shared_ptr<SequenceState> SequenceScheduler::create(Component* owner, std::string name,
                                                         Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    // Ownership of the frame passes to the state; otherwise the Sequence's destructor would
    // destroy it too.
    Sequence::Handle h = sequence.release();
    if (!h) {
        state->status = SequenceStatus::Finished;
        return state;
    }
    // Must be set before the first resume, because a wait reads its state through the promise.
    h.promise().state = state.get();
    state->coro = h;
    state->owner = owner;
    state->scheduler = this;
    state->name = std::move(name);
    return state;
}

SequenceHandle SequenceScheduler::start(Component* owner, std::string name, Sequence sequence) {
    auto state = create(owner, std::move(name), std::move(sequence));
    begin(state);
    return SequenceHandle{state};
}

void SequenceScheduler::stop(SequenceState& state) noexcept {
    if (state.status == SequenceStatus::Finished || state.status == SequenceStatus::Aborted) return;
    state.status = SequenceStatus::Aborted;
    // A running sequence cannot be torn down under its own feet; resume() ends it at its
    // next wait.
    if (!state.executing) state.destroyFrame();
}

void SequenceScheduler::enqueue(const std::shared_ptr<SequenceState>& state) {
    switch (state->wait) {
        case WaitKind::Seconds:
            // Turns the duration into a point in time: seconds(1.0) at time 5.0 gives 6.0.
            state->deadline = clock_.time() + state->deadline;
            state->since = clock_.frameCount();
            frameWaits_.push_back(state);
            break;
        case WaitKind::RealSeconds:
            state->deadline = clock_.unscaledTime() + state->deadline;
            state->since = clock_.frameCount();
            frameWaits_.push_back(state);
            break;
        case WaitKind::Frame:
        case WaitKind::Until:
            state->since = clock_.frameCount();
            frameWaits_.push_back(state);
            break;
        case WaitKind::EndOfFrame:
            state->since = endPhases_;
            endWaits_.push_back(state);
            break;
        case WaitKind::PhysicsStep:
            state->since = physicsSteps_;
            physicsWaits_.push_back(state);
            break;
        case WaitKind::None:
            break;
    }
}

void SequenceScheduler::resume(const std::shared_ptr<SequenceState>& state) {
    if (state->status == SequenceStatus::Aborted || !state->coro) return;
    state->status = SequenceStatus::Running;
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->executing = true;
    state->coro.resume();
    state->executing = false;
    // Tested before Aborted: a sequence that stops itself but reaches its end without another wait
    // counts as Finished.
    if (state->coro && state->coro.done()) {
        state->status = SequenceStatus::Finished;
        state->destroyFrame();
    } else if (state->status == SequenceStatus::Aborted) {
        state->destroyFrame();
    }
}

void SequenceScheduler::runList(std::vector<std::shared_ptr<SequenceState>>& list,
                                bool (*due)(const SequenceScheduler&, const SequenceState&)) {
    // Waits that begin while this list runs go to `list` again and are looked at next time.
    scratch_.clear();
    scratch_.swap(list);
    // The entries move to a local list, so enqueue() can append to the member list while this loop
    // resumes sequences without upsetting the iteration.
    std::vector<std::shared_ptr<SequenceState>> current;
    current.swap(scratch_);
    for (auto& s : current) {
        if (s->status != SequenceStatus::Waiting) continue;  // stopped meanwhile
        if (due(*this, *s)) {
            resume(s);
        } else {
            list.push_back(std::move(s));
        }
    }
    current.clear();
    scratch_.swap(current);  // keep the capacity for the next frame
}

void SequenceScheduler::runFramePhase() {
    runList(frameWaits_, [](const SequenceScheduler& self, const SequenceState& s) {
        // Even seconds(0) begun in frame 10 is first considered in frame 11.
        if (s.since >= self.clock_.frameCount()) return false;  // began this frame
        switch (s.wait) {
            case WaitKind::Seconds:
                // The small tolerance lets a clock that falls short of the deadline by a rounding
                // error still count.
                return self.clock_.time() >= s.deadline - 1e-9;
            case WaitKind::RealSeconds:
                return self.clock_.unscaledTime() >= s.deadline - 1e-9;
            case WaitKind::Until:
                return !s.condition || s.condition();
            default:
                return true;
        }
    });
}

void SequenceScheduler::runEndOfFrame() {
    // Counted up before the pass: a wait begun at count 2 is due when the count becomes 3, while
    // one begun during that pass records 3 and is held until 4.
    ++endPhases_;
    runList(endWaits_, [](const SequenceScheduler& self, const SequenceState& s) {
        return s.since < self.endPhases_;
    });
}

void SequenceScheduler::runPhysicsStep() {
    ++physicsSteps_;
    runList(physicsWaits_, [](const SequenceScheduler& self, const SequenceState& s) {
        return s.since < self.physicsSteps_;
    });
}

std::size_t SequenceScheduler::waitingCount() const noexcept {
    std::size_t n = 0;
    // Stopped entries can linger in the lists until their next pass, so the status is checked
    // instead of adding up the list sizes.
    for (auto* list : {&frameWaits_, &endWaits_, &physicsWaits_})
        for (auto& s : *list) n += s->status == SequenceStatus::Waiting ? 1 : 0;
    return n;
}

}  // namespace platform
