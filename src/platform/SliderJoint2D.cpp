/*
 * Makes a Box2D prismatic joint from the stored settings and keeps it in step with them. Setters
 * store their value first and then push it to the live joint, if there is one; without one, the
 * value waits for create. The angle is the exception: it goes through remake, since Box2D fixes
 * the axis when the joint is made. Limits and motor force are tidied on the way to Box2D, in
 * create and apply alike, so a change to one belongs in the other too.
 */
#include "SliderJoint2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include "Object.h"
#include "physics_internal/Convert.h"
#include "physics_internal/JointFields.h"

namespace platform {

// Names the private members themselves, not the setters, which is why the class makes it a friend.
void describeSliderJoint2D(Fields<SliderJoint2D>& f) {
    physics::JointFields::describe(f);
    f.field("angle", &SliderJoint2D::angle_);
    f.field("useLimits", &SliderJoint2D::useLimits_);
    f.field("lowerTranslation", &SliderJoint2D::lower_);
    f.field("upperTranslation", &SliderJoint2D::upper_);
    f.field("useMotor", &SliderJoint2D::useMotor_);
    f.field("motorSpeed", &SliderJoint2D::motorSpeed_);
    f.field("maxMotorForce", &SliderJoint2D::maxMotorForce_);
}

WHEELWISE_REGISTER(SliderJoint2D) {
    describeSliderJoint2D(f);
}

namespace {
// An unchecked cast: the joint passed in must be one that create made.
b2PrismaticJoint* prismatic(b2Joint* j) {
    return static_cast<b2PrismaticJoint*>(j);
}
}  // namespace

b2Joint* SliderJoint2D::create(b2World& world, const Frames& fr) {
    // The line in the world, from the joint object's axes, then in body A's frame.
    const Vec2 worldAxis = object().transformDirection(rotate({1, 0}, angle_)).normalized();
    // Box2D wants the axis relative to body A. With angle 90 on an unrotated object the line is
    // (0, 1) in the world; if body A is turned by 90°, it becomes (1, 0) in its frame.
    const Vec2 axisA = rotate(worldAxis, -fr.angleA * kRadToDeg);
    // A normalized line has a squared length of 1, so less than 0.5 means there was no direction
    // to take, and no joint is made.
    if (axisA.lengthSquared() < 0.5f) return nullptr;
    b2PrismaticJointDef d;
    d.bodyA = fr.bodyA;
    d.bodyB = fr.bodyB;
    d.localAnchorA = physics::toB2(fr.localAnchorA);
    d.localAnchorB = physics::toB2(fr.localAnchorB);
    d.localAxisA = physics::toB2(axisA);
    d.referenceAngle = fr.referenceAngle;
    d.collideConnected = fr.collideConnected;
    d.enableLimit = useLimits_;
    // Only Box2D sees the swapped order: limits 3 and 1 act as 1 to 3, while the getters still
    // return 3 and 1.
    d.lowerTranslation = std::min(lower_, upper_);
    d.upperTranslation = std::max(lower_, upper_);
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_;
    d.maxMotorForce = std::max(0.0f, maxMotorForce_);
    return world.CreateJoint(&d);
}

void SliderJoint2D::setAngle(float degrees) {
    angle_ = degrees;
    remake();
}

void SliderJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    apply();
}

void SliderJoint2D::setLimits(float lower, float upper) {
    lower_ = lower;
    upper_ = upper;
    apply();
}

void SliderJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    apply();
}

void SliderJoint2D::setMotorSpeed(float unitsPerSecond) {
    motorSpeed_ = unitsPerSecond;
    apply();
}

void SliderJoint2D::setMaxMotorForce(float newtons) {
    maxMotorForce_ = newtons;
    apply();
}

void SliderJoint2D::apply() {
    if (!joint_) return;
    b2PrismaticJoint* p = prismatic(joint_);
    p->EnableLimit(useLimits_);
    p->SetLimits(std::min(lower_, upper_), std::max(lower_, upper_));
    p->EnableMotor(useMotor_);
    p->SetMotorSpeed(motorSpeed_);
    p->SetMaxMotorForce(std::max(0.0f, maxMotorForce_));
    // A sleeping body is not simulated, so it would not answer a new motor speed or limit until
    // something else woke it.
    p->GetBodyA()->SetAwake(true);
    p->GetBodyB()->SetAwake(true);
}

float SliderJoint2D::jointTranslation() const {
    return joint_ ? prismatic(joint_)->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    return joint_ ? prismatic(joint_)->GetJointSpeed() : 0.0f;
}

}  // namespace platform
