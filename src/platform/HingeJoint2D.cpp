/*
 * Builds the Box2D revolute joint for a hinge and keeps it in step with settings held in degrees.
 * create() reads the stored fields, so values set before joining take effect then. Later setters
 * store first, then call applyMotor() or applyLimits(), which send their whole group to the live
 * joint and return early without one. The angle and speed readers convert Box2D's radians back to
 * degrees.
 */
#include "HingeJoint2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "PhysicsWorld.h"
#include "physics_internal/Convert.h"
#include "physics_internal/JointFields.h"

namespace platform {

void describeHingeJoint2D(Fields<HingeJoint2D>& f) {
    physics::JointFields::describe(f);
    f.field("useMotor", &HingeJoint2D::useMotor_);
    f.field("motorSpeed", &HingeJoint2D::motorSpeed_);
    f.field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_);
    f.field("useLimits", &HingeJoint2D::useLimits_);
    f.field("lowerAngle", &HingeJoint2D::lowerAngle_);
    f.field("upperAngle", &HingeJoint2D::upperAngle_);
}

WHEELWISE_REGISTER(HingeJoint2D) {
    describeHingeJoint2D(f);
}

namespace {
b2RevoluteJoint* revolute(b2Joint* j) {
    // The cast is unchecked and relies on create() making nothing but revolute joints.
    return static_cast<b2RevoluteJoint*>(j);
}
}  // namespace

b2Joint* HingeJoint2D::create(b2World& world, const Frames& fr) {
    b2RevoluteJointDef d;
    d.bodyA = fr.bodyA;
    d.bodyB = fr.bodyB;
    d.localAnchorA = physics::toB2(fr.localAnchorA);
    d.localAnchorB = physics::toB2(fr.localAnchorB);
    d.referenceAngle = fr.referenceAngle;
    d.collideConnected = fr.collideConnected;
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_ * kDegToRad;
    // Box2D clamps the motor's impulse between minus and plus this torque times the step, so a
    // negative value would reverse the bounds; it counts as 0.
    d.maxMotorTorque = std::max(0.0f, maxMotorTorque_);
    d.enableLimit = useLimits_;
    // Only the joint sees the angles sorted: with lower 30 and upper -10 the fields stay as given,
    // while the joint gets about -0.175 and 0.524 rad.
    d.lowerAngle = std::min(lowerAngle_, upperAngle_) * kDegToRad;
    d.upperAngle = std::max(lowerAngle_, upperAngle_) * kDegToRad;
    return world.CreateJoint(&d);
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyMotor();
}

void HingeJoint2D::setMotor(HingeMotor2D m) {
    motorSpeed_ = m.motorSpeed;
    maxMotorTorque_ = m.maxMotorTorque;
    applyMotor();
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    applyMotor();
}

void HingeJoint2D::setMaxMotorTorque(float torque) {
    maxMotorTorque_ = torque;
    applyMotor();
}

void HingeJoint2D::applyMotor() {
    if (!joint_) return;
    b2RevoluteJoint* r = revolute(joint_);
    r->EnableMotor(useMotor_);
    r->SetMotorSpeed(motorSpeed_ * kDegToRad);
    r->SetMaxMotorTorque(std::max(0.0f, maxMotorTorque_));
    // Box2D does not solve sleeping bodies, so a resting pair would not react to the new motor
    // settings until something else woke it.
    r->GetBodyB()->SetAwake(true);
    r->GetBodyA()->SetAwake(true);
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimits();
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    applyLimits();
}

void HingeJoint2D::applyLimits() {
    if (!joint_) return;
    b2RevoluteJoint* r = revolute(joint_);
    r->EnableLimit(useLimits_);
    r->SetLimits(std::min(lowerAngle_, upperAngle_) * kDegToRad,
                 std::max(lowerAngle_, upperAngle_) * kDegToRad);
    r->GetBodyB()->SetAwake(true);
    r->GetBodyA()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    return joint_ ? revolute(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return joint_ ? revolute(joint_)->GetJointSpeed() * kRadToDeg : 0.0f;
}

float HingeJoint2D::motorTorque() const {
    // The length is a divisor below, so it must be above 0. Box2D keeps an impulse and needs the
    // inverse step to give a torque: 0.02 s passes 50.
    if (!joint_ || !world_ || world_->stepLength() <= 0) return 0;
    return revolute(joint_)->GetMotorTorque(1.0f / world_->stepLength());
}

}  // namespace platform
