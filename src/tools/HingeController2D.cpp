/*
 * Drives a hinge through a private copy of its motor settings: each toggle changes the speed in
 * the copy and writes the whole copy back to the joint. DetermineMotor picks the half to run from
 * isOpen and flips the flag afterwards, while the inner collider follows in a named sequence, so
 * the next toggle can stop it.
 */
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
    f.field("isOpen", &HingeController2D::isOpen);
    f.op("DetermineMotor", &HingeController2D::DetermineMotor);
    f.op("ActivateMotor", &HingeController2D::ActivateMotor);
    f.op("DeactivateMotor", &HingeController2D::DeactivateMotor);
    f.op("HitBoxDisplay", &HingeController2D::HitBoxDisplay);
}

namespace {
constexpr const char* kHitBox = "HitBoxDisplay";
}

platform::HingeJoint2D* HingeController2D::hinge() const {
    platform::Object* o = hingeJointObject.get();
    return o ? o->getComponent<platform::HingeJoint2D>() : nullptr;
}

// Without a joint haveMotor_ stays false, so the next toggle tries the copy again.
void HingeController2D::copyMotor() {
    if (platform::HingeJoint2D* h = hinge()) {
        motor_ = h->motor();
        haveMotor_ = true;
    }
}

void HingeController2D::start() {
    copyMotor();
}

void HingeController2D::DetermineMotor() {
    stopSequence(kHitBox);
    if (isOpen) {
        HitBoxDisplay(false);
        DeactivateMotor();
    } else {
        HitBoxDisplay(true);
        ActivateMotor();
    }
    // Flipped last, because the branches above read the state being left. From closed with a force
    // of 100, the speed becomes +100 and isOpen true; the next toggle gives -100 and false.
    isOpen = !isOpen;
}

void HingeController2D::ActivateMotor() {
    if (!haveMotor_) copyMotor();
    platform::HingeJoint2D* h = hinge();
    if (h) h->setUseMotor(true);
    if (platform::Collider2D* c = bedCollider.get()) c->setEnabled(false);
    // Only the speed is replaced, so the rest of the copied settings goes back to the joint
    // unchanged.
    motor_.motorSpeed = hingeMotorForce;
    if (h) h->setMotor(motor_);
    platform::Log::info("Activate Motor");
}

void HingeController2D::DeactivateMotor() {
    if (!haveMotor_) copyMotor();
    if (platform::Collider2D* c = bedCollider.get()) c->setEnabled(true);
    motor_.motorSpeed = -hingeMotorForce;
    if (platform::HingeJoint2D* h = hinge()) h->setMotor(motor_);
    platform::Log::info("Deactivate Motor");
}

void HingeController2D::HitBoxDisplay(bool show) {
    startSequence(kHitBox, hitBoxAfterDelay(show));
}

platform::Sequence HingeController2D::hitBoxAfterDelay(bool show) {
    co_await platform::seconds(1.0);
    if (platform::Collider2D* c = innerCollider.get()) c->setEnabled(show);
}

}  // namespace wheelwise
