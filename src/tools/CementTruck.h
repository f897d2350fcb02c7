// The cement mixer's drum: each press of the action button starts or stops the pour
// ("Poor_Start" / "Poor_Stop" on pourAnim, spelled so; the pour itself is the animation).
//
// Switched off mid-pour (a vehicle change, a tunnel) and on again, the truck comes back idle:
// the flag is cleared and the pour animation is put back in its resting state, so the first
// press always starts a pour and the drum shows what the flag says.
//
// pourPoint (may be empty) marks the chute's mouth: where the cement lands (CementPath).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
class Object;
}  // namespace platform

namespace wheelwise {

class CementTruck : public platform::Component {
public:
    platform::Ref<platform::Animator> pourAnim;
    platform::Ref<platform::Object> pourPoint;
    bool isPouring = false;

    void PourCement();

    void onEnable() override;
};

}  // namespace wheelwise
