// Conversions between the engine's values (degrees, Vec2) and Box2D's (radians, b2Vec2).
// Internal to the physics module.
#pragma once

#include <box2d/b2_math.h>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace platform::physics {

[[nodiscard]] inline b2Vec2 toB2(Vec2 v) noexcept {
    return {v.x, v.y};
}
[[nodiscard]] inline Vec2 fromB2(const b2Vec2& v) noexcept {
    return {v.x, v.y};
}

// The rigid part (position and rotation, no scale) of an object's world pose.
[[nodiscard]] inline Affine2 rigid(Vec2 position, float degrees) {
    return Affine2::fromTRS(position, degrees, {1, 1});
}

[[nodiscard]] inline bool nearlyEqual(const Affine2& a, const Affine2& b, float eps = 1e-5f) {
    return std::fabs(a.a - b.a) <= eps && std::fabs(a.b - b.b) <= eps &&
           std::fabs(a.c - b.c) <= eps && std::fabs(a.d - b.d) <= eps &&
           std::fabs(a.tx - b.tx) <= eps && std::fabs(a.ty - b.ty) <= eps;
}

}  // namespace platform::physics
