// The game clock. Game logic never reads the wall clock: everything comes from here.
// Times are seconds. "Scaled" times run at timeScale (pause sets it to 0); unscaled ones
// always run.
#pragma once

#include <cstdint>

namespace platform {

class GameClock {
public:
    static constexpr double kFixedStep = 0.02;
    // A frame longer than this (a stall, a debugger stop) counts as this long, so physics
    // does not try to catch up many seconds at once.
    static constexpr double kMaxFrameTime = 0.25;

    // Scaled seconds of this frame; inside a physics step, the step's length.
    [[nodiscard]] float deltaTime() const noexcept {
        return static_cast<float>(inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_);
    }
    [[nodiscard]] float unscaledDeltaTime() const noexcept {
        return static_cast<float>(unscaledDeltaTime_);
    }
    [[nodiscard]] float fixedDeltaTime() const noexcept {
        return static_cast<float>(fixedDeltaTime_);
    }
    // Scaled seconds since start (inside a physics step: the step's time).
    [[nodiscard]] double time() const noexcept { return inPhysicsStep_ ? fixedTime_ : time_; }
    [[nodiscard]] double unscaledTime() const noexcept { return unscaledTime_; }
    [[nodiscard]] double fixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] float timeScale() const noexcept { return static_cast<float>(timeScale_); }
    [[nodiscard]] std::uint64_t frameCount() const noexcept { return frameCount_; }
    [[nodiscard]] bool inPhysicsStep() const noexcept { return inPhysicsStep_; }

    void setTimeScale(float scale) noexcept { timeScale_ = scale < 0 ? 0 : scale; }

    // Engine side: start a frame that lasted `realSeconds`.
    void beginFrame(double realSeconds) noexcept;
    // Engine side: true while another physics step is due this frame; advances fixed time.
    [[nodiscard]] bool nextPhysicsStep() noexcept;
    void endPhysicsSteps() noexcept { inPhysicsStep_ = false; }

private:
    double deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    double fixedDeltaTime_ = kFixedStep;
    double timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace platform
