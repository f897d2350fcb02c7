// A wheel rig without a drive controller (props, trailers): on its pivot object, it joins the
// wheel to the pivot by the wheel's hinge and the pivot to `Parent` by the pivot's slider
// (±DamperSize) and spring (frequency DamperStiffness), then makes the pivot and the wheel
// top-level objects so every body moves on its own.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Rigidbody2D;
}

namespace wheelwise {

class CustomWheel2D : public platform::Component {
public:
    platform::Ref<platform::Rigidbody2D> Parent;  // the body the wheel hangs from
    platform::Ref<platform::Rigidbody2D> Wheel;   // the wheel's body
    float DamperSize = 0.1f;                      // suspension travel (±) and spring anchor drop
    float DamperStiffness = 6;                    // spring frequency, Hz

    void awake() override;
};

}  // namespace wheelwise
