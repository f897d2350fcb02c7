// A part turned by a hinge motor between the hinge's two angle limits: the dump truck's bed
// (and a towed object's hinge, which the tow hook points at itself while towing).
//
// DetermineMotor toggles the part: open drives the motor forward (+hingeMotorForce °/s) and
// switches the bed's solid outline (bedCollider: the tailgate) off so the load slides out;
// closed drives it back (−hingeMotorForce) and puts the outline back. The motor stays on, so
// the part is held against the limit it drove into. The limits themselves are the joint's,
// set in the template; nothing here changes them. One second after each toggle the inner
// collider follows the new state (on while open): on the dump truck it fills the gap that
// opens between the tipped bed and the cab, so a load dropped there slides off instead of
// wedging. A toggle cancels the switch still pending from the one before.
//
// The motor's maximum torque is taken from the joint at the first update (or at the first
// toggle when the joint object was set later); only the speed is changed afterwards.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/HingeJoint2D.h"
#include "platform/Sequence.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class HingeController2D : public platform::Component {
public:
    platform::Ref<platform::Object> hingeJointObject;   // carries the hinge joint
    float hingeMotorForce = 100;                        // motor speed, degrees per second
    platform::Ref<platform::Collider2D> bedCollider;    // may be empty; off while open
    platform::Ref<platform::Collider2D> innerCollider;  // may be empty; follows the state 1 s later
    bool isOpen = false;

    // Toggles open / closed (the action button's dt_dump; a vacuum tube closes an open bed).
    void DetermineMotor();
    // The two halves of a toggle: drive open, drive closed.
    void ActivateMotor();
    void DeactivateMotor();
    // Starts the delayed switch of the inner collider (1 s of game time).
    void HitBoxDisplay(bool show);

    // The hinge on hingeJointObject, or nullptr.
    [[nodiscard]] platform::HingeJoint2D* hinge() const;
    // The motor settings last applied (or copied from the joint).
    [[nodiscard]] platform::HingeMotor2D motor() const noexcept { return motor_; }

    void start() override;

private:
    platform::Sequence hitBoxAfterDelay(bool show);
    void copyMotor();

    platform::HingeMotor2D motor_{};
    bool haveMotor_ = false;
};

}  // namespace wheelwise
