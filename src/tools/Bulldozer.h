// The bulldozer's blade and treads. The blade is raised (pushUp true) or lowered: lowering it
// plays the blade's "Down" and the saw's "On", and switches on the blade's pushing collider and
// the saw's trigger area; raising it plays "UP" and "Off", lets the scoop drop what it holds
// and switches both off again. The drive controller sets the treads' animation speed from the
// drive input. The scoop (bzScoop) and the saw (bzSaw) are their own components.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class bzScoop;

class Bulldozer : public platform::Component {
public:
    platform::Ref<platform::Animator> pushAnim;   // triggers "Down" (lower) and "UP" (raise)
    platform::Ref<platform::Animator> sawAnim;    // triggers "On" and "Off"
    platform::Ref<platform::Animator> treadAnim;  // float "speed"
    platform::Ref<platform::Object> pushCollider;
    platform::Ref<platform::Object> sawCollider;
    platform::Ref<bzScoop> scoop;
    float treadSpeedMultiplier = 8;
    bool pushUp = true;  // true while the blade is raised

    // Toggles the blade: a lowered blade is raised; a raised one is lowered unless hackOn (a
    // press the game makes itself), which leaves it raised.
    void DeterminePush(bool hackOn);
    // Lowers the blade (the name is the game's own: "push up" the blade into work).
    void PushUp();
    // Raises the blade.
    void PushDown();
    // The tread animation's speed for a drive input (the halved slider value, 0 when braking).
    void TreadSpeed(float val);
};

}  // namespace wheelwise
