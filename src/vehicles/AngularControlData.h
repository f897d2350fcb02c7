// Tilt and upside-down settings of one drive controller (a plain record set in the scene).
#pragma once

#include "platform/FieldCodec.h"
#include "platform/Math.h"

namespace wheelwise {

struct AngularControlData {
    bool AlwaysControl = false;       // tilt input also works with a wheel on the ground
    float AngularVelocityForce = 80;  // tilt adds no spin beyond this (degrees per second)
    bool DeadZone = false;            // detect lying on the roof
    platform::Vec2 DeadZoneAngle{
        90, 270};           // open interval of body angles (0..360) counted as upside down
    float TimeToDeath = 3;  // seconds upside down before the vehicle is reset
};

inline void describe(platform::StructFields<AngularControlData>& f) {
    f.field("AlwaysControl", &AngularControlData::AlwaysControl);
    f.field("AngularVelocityForce", &AngularControlData::AngularVelocityForce);
    f.field("DeadZone", &AngularControlData::DeadZone);
    f.field("DeadZoneAngle", &AngularControlData::DeadZoneAngle);
    f.field("TimeToDeath", &AngularControlData::TimeToDeath);
}

// True when a body angle (degrees, any range) lies strictly inside the dead-zone interval.
[[nodiscard]] bool inDeadZone(const AngularControlData& settings, float angleDegrees) noexcept;

}  // namespace wheelwise
