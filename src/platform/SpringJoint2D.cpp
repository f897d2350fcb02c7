#include "SpringJoint2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "physics_internal/Convert.h"
#include "physics_internal/JointFields.h"

namespace platform {

void describeSpringJoint2D(Fields<SpringJoint2D>& f) {
    physics::JointFields::describe(f);
    f.field("frequency", &SpringJoint2D::frequency_);
    f.field("dampingRatio", &SpringJoint2D::dampingRatio_);
    f.field("distance", &SpringJoint2D::distance_);
    f.field("autoConfigureDistance", &SpringJoint2D::autoDistance_);
}

WHEELWISE_REGISTER(SpringJoint2D) {
    describeSpringJoint2D(f);
}

namespace {
b2DistanceJoint* distanceJoint(b2Joint* j) {
    return static_cast<b2DistanceJoint*>(j);
}

// The spring's free range ends here, far beyond any level. Box2D pushes back from the end of
// the range with a bias of (end - length) / step; with FLT_MAX that is infinite, and between
// two bodies that cannot move (a kinematic handle left on a world point) the push is 0 x inf:
// NaN, which ends up in both bodies' poses.
constexpr float kLongest = 1.0e5f;
}  // namespace

b2Joint* SpringJoint2D::create(b2World& world, const Frames& fr) {
    if (autoDistance_) distance_ = Vec2::distance(fr.worldAnchorA, fr.worldAnchorB);
    b2DistanceJointDef d;
    d.bodyA = fr.bodyA;
    d.bodyB = fr.bodyB;
    d.localAnchorA = physics::toB2(fr.localAnchorA);
    d.localAnchorB = physics::toB2(fr.localAnchorB);
    d.collideConnected = fr.collideConnected;
    d.length = std::max(0.0f, distance_);
    b2Joint* j = world.CreateJoint(&d);
    joint_ = j;
    apply();
    return j;
}

void SpringJoint2D::apply() {
    if (!joint_) return;
    b2DistanceJoint* j = distanceJoint(joint_);
    b2Body* a = j->GetBodyA();
    b2Body* b = j->GetBodyB();
    j->SetLength(std::max(0.0f, distance_));
    if (frequency_ > 0) {
        // A spring: free between no length and any length, pulled towards the rest length.
        j->SetMinLength(0);
        j->SetMaxLength(kLongest);
        float stiffness = 0, damping = 0;
        b2LinearStiffness(stiffness, damping, frequency_, std::max(0.0f, dampingRatio_), a, b);
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {
        j->SetMinLength(j->GetLength());
        j->SetMaxLength(j->GetLength());
        j->SetStiffness(0);
        j->SetDamping(0);
    }
    appliedMassA_ = a->GetMass();
    appliedMassB_ = b->GetMass();
    a->SetAwake(true);
    b->SetAwake(true);
}

void SpringJoint2D::beforeStep() {
    if (frequency_ > 0 && (joint_->GetBodyA()->GetMass() != appliedMassA_ ||
                           joint_->GetBodyB()->GetMass() != appliedMassB_))
        apply();
}

void SpringJoint2D::setFrequency(float hertz) {
    frequency_ = hertz;
    apply();
}

void SpringJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    apply();
}

void SpringJoint2D::setDistance(float d) {
    distance_ = d;
    autoDistance_ = false;
    apply();
}

void SpringJoint2D::setAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    remake();
}

float SpringJoint2D::currentDistance() const {
    return joint_ ? distanceJoint(joint_)->GetCurrentLength() : 0.0f;
}

}  // namespace platform
