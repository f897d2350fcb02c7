// The pose of a body (or tracked object) at the last two physics steps, for drawing between
// them. Internal to the physics module.
#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace platform::physics {

struct PoseHistory {
    Vec2 previousPosition{}, currentPosition{};
    float previousAngle = 0, currentAngle = 0;  // radians, unwrapped (Box2D's running angle)
    // The object's chain version when the current pose was recorded: a different one means code
    // moved the object since, and the plain pose is drawn.
    std::uint64_t version = 0;

    void reset(Vec2 p, float angle) {
        previousPosition = currentPosition = p;
        previousAngle = currentAngle = angle;
    }
    void advance(Vec2 p, float angle) {
        previousPosition = currentPosition;
        previousAngle = currentAngle;
        currentPosition = p;
        currentAngle = angle;
    }
};

}  // namespace platform::physics
