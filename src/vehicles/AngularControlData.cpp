/*
 * Tests a body angle against the upside-down interval after bringing it into the range from 0 to
 * 360.
 */
#include "vehicles/AngularControlData.h"

#include <cmath>

namespace wheelwise {

bool inDeadZone(const AngularControlData& settings, float angleDegrees) noexcept {
    // fmod keeps the sign, so -170 stays -170 here and becomes 190 on the next line.
    float z = std::fmod(angleDegrees, 360.0f);
    if (z < 0) z += 360.0f;
    return settings.DeadZoneAngle.x < z && z < settings.DeadZoneAngle.y;
}

}  // namespace wheelwise
