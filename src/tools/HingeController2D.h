// A part turned by a hinge motor between the hinge's two angle limits: the dump truck's bed.
// DetermineMotor toggles it open (motor forward, bed collider off) and closed (motor back,
// bed collider on); the motor stays on, holding the part against the limit it drove into.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/HingeJoint2D.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class HingeController2D : public platform::Component {
public:
    platform::Ref<platform::Object> hingeJointObject;  // carries the hinge joint
    float hingeMotorForce = 100;                       // motor speed, degrees per second
    platform::Ref<platform::Collider2D> bedCollider;   // off while open
    platform::Ref<platform::Collider2D> innerCollider; // follows the state 1 s later
    bool isOpen = false;

    void DetermineMotor();
    void ActivateMotor();
    void DeactivateMotor();

    void start() override;

private:
    platform::Sequence HitBoxDisplay(bool show);
    platform::HingeJoint2D* hinge() const;
    platform::HingeMotor2D motor_{};
};

}  // namespace wheelwise
