// A screen overlay (mud or water on the windscreen). A wash starts its wiper animation and
// turns the vehicle's action button back to the vehicle's own action; the animation's last
// event calls resetAnim, which ends the wipe and hides the overlay. Left unwiped until the
// button has gone back to the vehicle's action, the overlay runs off the screen by itself
// (RunOff), so nothing stays that the child can no longer wipe.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class ActionButton;

class VFXCanvas : public platform::Component {
public:
    platform::Ref<platform::Object>
        vfx;  // the overlay picture (the overlay object itself in our templates)
    platform::Ref<platform::Animator> anim;  // bool "Wipe"
    platform::Ref<ActionButton> action, actionGT, actionBZ, actionCr, actionTt, actionCm, actionFt;

    // Starts the wipe; the vehicle's button goes back to its own action (none for the
    // helicopter or an unknown kind: only the wipe runs).
    void Wippers(VehicleType vehicle);
    // The drops run down and off (trigger "RunOff"; its clip ends with resetAnim). An overlay
    // whose animation has no run-off is wiped instead, the button left as it is.
    void RunOff();
    void resetAnim();
    void Hide();
};

}  // namespace wheelwise
