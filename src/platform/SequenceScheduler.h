// Runs the waiting sequences at their moments of the frame. Owned by the Engine.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "GameClock.h"
#include "Sequence.h"

namespace platform {

class SequenceScheduler {
public:
    explicit SequenceScheduler(const GameClock& clock) : clock_(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Makes the state of a new sequence, not yet run (its owner lists it first, so that a
    // sequence switching its own object off at once is ended like any other) ...
    std::shared_ptr<SequenceState> create(Component* owner, std::string name, Sequence sequence);
    // ... then runs it up to its first wait.
    void begin(const std::shared_ptr<SequenceState>& state) { resume(state); }
    // Both in one: for sequences without an owner component.
    SequenceHandle start(Component* owner, std::string name, Sequence sequence);
    // Ends a sequence without its remaining steps (at its next wait if it is running now).
    static void stop(SequenceState& state) noexcept;

    // The frame's sequence phase: frame waits, scaled and unscaled seconds, conditions.
    void runFramePhase();
    void runEndOfFrame();
    void runPhysicsStep();

    // Engine side: a wait began.
    void enqueue(const std::shared_ptr<SequenceState>& state);

    [[nodiscard]] std::size_t waitingCount() const noexcept;

private:
    void resume(const std::shared_ptr<SequenceState>& state);
    void runList(std::vector<std::shared_ptr<SequenceState>>& list,
                 bool (*due)(const SequenceScheduler&, const SequenceState&));

    const GameClock& clock_;
    std::uint64_t physicsSteps_ = 0;
    std::uint64_t endPhases_ = 0;
    std::vector<std::shared_ptr<SequenceState>> frameWaits_;
    std::vector<std::shared_ptr<SequenceState>> endWaits_;
    std::vector<std::shared_ptr<SequenceState>> physicsWaits_;
    std::vector<std::shared_ptr<SequenceState>> scratch_;
};

}  // namespace platform
