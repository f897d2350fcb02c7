// The garbage truck's arm and compactor. A standing trash can that comes into the truck's
// reach (a trigger area on the truck's body) becomes `bin` and the action button offers the
// lift; the can leaving reach (that can, not any other body) takes the offer back. The action
// button runs the lift (ActionButton: grab, arm up, open, shake out, arm down, drop): the can
// is pulled onto the arm's tip in 0.1 s and rides on it, its contents are shaken into the
// hopper, and it is let fall; the truck drives again once the can has landed (or at once when
// there was no can to drop). The compactor crunches 3 s after a press, with a 1 s puff of dust
// (the hopper puffs too, for every piece it swallows).
//
// Cans side by side: the truck keeps the standing cans in its reach, so when the can it offers
// leaves (or is let go) the next one there is offered, and a can that has given its only load
// yields to one that still has one.
//
// The can's body is kinematic while it rides on the arm, so it is held at the tip every
// physics step and before drawing.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class CarController2D;
class Trashcan;
class VehicleSounds;

class GarbageTruck : public platform::Component {
public:
    platform::Ref<platform::Object> bin;          // the can in reach or held
    platform::Ref<platform::Object> arm;          // the arm's tip; a held can rides on it
    platform::Ref<platform::Object> garbagePuff;  // the dust puff, shown for 1 s
    platform::Ref<platform::Animator> compactor;  // trigger "On"
    bool hook = false;                            // from the grab until the can reached the arm
    bool moving = false;                          // the can's move to the arm has started
    bool dropping = false;                        // from the grab until the can is let go
    bool compactorSFXOnce = false;
    bool puffOnce = false;

    void GrabTrash();
    void OpenTrash();
    void ShakeOutTrash();
    void DropTrash();
    void UseCompactor();
    void ActivatePuff();
    // Lets the truck drive again (the can's landing calls it).
    void EnableTruck();
    // The held can rides on the arm's tip (not during the pull onto it).
    [[nodiscard]] bool holding() const;

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    platform::Sequence PlayCompactorSFX();
    platform::Sequence DisablePuff();
    [[nodiscard]] CarController2D* car() const;
    void play(int state);
    void holdOnArm();

    void takeCan(Trashcan& can);
    void offerNext();

    platform::Ref<VehicleSounds> vSounds_;
    std::vector<platform::Ref<Trashcan>> inReach_;  // the cans whose boxes are in reach
};

}  // namespace wheelwise
