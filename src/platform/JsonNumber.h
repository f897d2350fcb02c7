// Numbers from data files (scenes, templates, animation controllers, input scripts) as the
// engine's floats. A number past kMaxDataNumber is refused like any other bad value: the
// game's own values (positions, sizes, masses, torques) stay below a million, while a float
// cannot hold 1e39 at all (it reads as infinity) and Box2D, the physics engine, aborts on a
// body at 1e20 or a shape of 1e11 units, or loops forever on infinite ones, far from the
// file that held them.
#pragma once

#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {

inline constexpr double kMaxDataNumber = 1e9;

// False when j is not a number, or not finite, or past ±kMaxDataNumber; out is left as it
// was then.
[[nodiscard]] inline bool jsonFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > kMaxDataNumber) return false;
    out = static_cast<float>(v);
    return true;
}

// Any finite number (the caller bounds it).
[[nodiscard]] inline bool jsonDouble(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace platform
