// Numbers from data files (scenes, templates, animation controllers, input scripts) as the
// engine's floats. A number a float cannot hold (beyond about ±3.4e38: it would read as
// infinity) is refused like any other bad value: an infinite position or size aborts the
// physics or makes it loop forever, far from the file that held it.
#pragma once

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

// False when j is not a number or out of the float range; out is left as it was then.
[[nodiscard]] inline bool jsonFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(v);
    return true;
}

[[nodiscard]] inline bool jsonDouble(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace platform
