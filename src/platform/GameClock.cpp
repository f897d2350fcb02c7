#include "GameClock.h"

#include <algorithm>

namespace platform {

void GameClock::beginFrame(double realSeconds) noexcept {
    double dt = std::clamp(realSeconds, 0.0, kMaxFrameTime);
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
}

bool GameClock::nextPhysicsStep() noexcept {
    // A tiny tolerance keeps 1/50 s frames from skipping a step through rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-9) {
        inPhysicsStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inPhysicsStep_ = true;
    return true;
}

}  // namespace platform
