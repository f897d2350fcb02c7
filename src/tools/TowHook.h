// The tow truck's hook: its reach (a trigger area that moves with the hook body) and what
// attaching does.
//
// A towable object is set up in its template with a rigid body, a hinge joint and a
// HingeController2D (both off until it is towed), and a child whose collider is tagged
// "CanTow". When that child comes into the reach, its parent is the object in reach (`towa`)
// and the action button flashes its attach state (tt_attach). Attaching (ManageHook, from the
// button or from letting go of the dragged hook):
//   - frees the object's body of every constraint, points its HingeController2D at the hook
//     body and joins its hinge to the hook body's rigid body (both switched on);
//   - pulls the object onto the hook over 0.1 s, then makes it a child of the hook, exactly
//     at the hook's place (the template puts the object's origin at its tow point and its
//     hinge anchors at (0, 0), so the joint agrees with that place);
//   - hookMoveTime (1 s) later raises the arm: the arm hinge's upper limit goes to 15 degrees
//     (the lower limit is the template's; the arm's motor swings it up to the new limit).
// The next ManageHook lowers the arm (upper limit 0) and hookMoveTime later lets go: the hinge
// is switched off and disconnected, and the object's body keeps its x frozen (it stays where
// it was put down, but can still fall). The object is also given back to the scene's root
// then, so it stays behind when the truck leaves through a tunnel or is switched off.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class HingeJoint2D;
}

namespace wheelwise {

class CarController2D;

class TowHook : public platform::Component {
public:
    static constexpr float kLiftedLimit = 15;  // the arm's upper limit while an object hangs
    static constexpr float kLoweredLimit = 0;  // ... and otherwise
    static constexpr float kPullTime = 0.1f;   // seconds to pull the object onto the hook

    platform::Ref<platform::Object> actualHook;          // the hook body objects hang from
    platform::Ref<platform::HingeJoint2D> hookArmHinge;  // the arm's joint
    platform::Ref<platform::Object> towa;                // in reach, or in tow
    platform::Ref<CarController2D> vehicle;              // the tow truck
    float hookMoveTime = 1;
    bool hook = false;    // the object is being pulled onto the hook
    bool moving = false;  // the pull has started
    bool isAttached = false;

    // Attach the object in reach, or let go of the attached one.
    void ManageHook();
    // Lower the arm, and let go hookMoveTime later.
    void Dettach();
    // Join the object in reach to the hook and start the lift (nothing without an object).
    void PrepareVehicle();

    void update() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Sequence WaitToLift();
    platform::Sequence WaitToDetach();
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    void setArmLimit(float upper);
    void letGo(platform::Object& towed);
};

}  // namespace wheelwise
