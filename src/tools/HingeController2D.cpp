#include "tools/HingeController2D.h"

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(HingeController2D) {
    f.field("hingeJointObject", &HingeController2D::hingeJointObject);
    f.field("hingeMotorForce", &HingeController2D::hingeMotorForce);
    f.field("bedCollider", &HingeController2D::bedCollider);
    f.field("innerCollider", &HingeController2D::innerCollider);
    f.op("DetermineMotor", &HingeController2D::DetermineMotor);
    f.op("ActivateMotor", &HingeController2D::ActivateMotor);
    f.op("DeactivateMotor", &HingeController2D::DeactivateMotor);
}

platform::HingeJoint2D* HingeController2D::hinge() const {
    platform::Object* o = hingeJointObject.get();
    return o ? o->getComponent<platform::HingeJoint2D>() : nullptr;
}

void HingeController2D::start() {
    if (auto* h = hinge()) motor_ = h->motor();
}

void HingeController2D::DetermineMotor() {
    stopSequence("HitBoxDisplay");
    if (isOpen) {
        startSequence("HitBoxDisplay", HitBoxDisplay(false));
        DeactivateMotor();
    } else {
        startSequence("HitBoxDisplay", HitBoxDisplay(true));
        ActivateMotor();
    }
    isOpen = !isOpen;
}

void HingeController2D::ActivateMotor() {
    auto* h = hinge();
    if (h) h->setUseMotor(true);
    if (auto* c = bedCollider.get()) c->setEnabled(false);
    motor_.motorSpeed = hingeMotorForce;
    if (h) h->setMotor(motor_);
    platform::Log::info("Activate Motor");
}

void HingeController2D::DeactivateMotor() {
    if (auto* c = bedCollider.get()) c->setEnabled(true);
    motor_.motorSpeed = -hingeMotorForce;
    if (auto* h = hinge()) h->setMotor(motor_);
    platform::Log::info("Deactivate Motor");
}

platform::Sequence HingeController2D::HitBoxDisplay(bool show) {
    co_await platform::seconds(1.0);
    if (auto* c = innerCollider.get()) c->setEnabled(show);
}

}  // namespace wheelwise
