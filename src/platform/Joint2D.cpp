/*
 * Makes and destroys the Box2D joint behind a joint component. Enabling it or changing its
 * connected body or anchors ends in build, which drops the old joint, measures where both bodies
 * stand and hands the result to the subclass's create. If a body is missing, waiting_ stays set
 * and joint_ null. Setters called before the first enable only store their values, as world_ is
 * not found until then.
 */
#include "Joint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "Engine.h"
#include "Log.h"
#include "Object.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"
#include "physics_internal/Convert.h"

namespace platform {

namespace {

// Box2D's running angle the body will have once its object's pose is applied (code may have
// moved the object since the last step).
float angleToBe(const b2Body* body, const Object* object) {
    if (!object) return body->GetAngle();
    const float current = body->GetAngle();
    // Adding the difference keeps the full turns already made: a body at 370 degrees whose object
    // is at 20 gets 380, not 20.
    return current + deltaAngle(current * kRadToDeg, object->rotation()) * kDegToRad;
}

}  // namespace

Joint2D::Joint2D() = default;
Joint2D::~Joint2D() = default;

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return object().getComponentInParent<Rigidbody2D>();
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    if (world_ && isActiveAndEnabled()) build(true);
}

void Joint2D::setAnchor(Vec2 local) {
    anchor_ = local;
    remake();
}

void Joint2D::setConnectedAnchor(Vec2 local) {
    connectedAnchor_ = local;
    // Must go off before remake, or build would overwrite the point just given.
    autoConfigure_ = false;
    remake();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    remake();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    remake();
}

void Joint2D::setBreakForce(float newtons) {
    breakForce_ = newtons;
}

Vec2 Joint2D::reactionForce() const {
    // Box2D scales the last step's impulse by the inverse step, so a zero step must not reach the
    // division. With a step of 0.02 s, an impulse of 0.2 N*s reads as 10 N.
    if (!joint_ || !world_ || world_->stepLength() <= 0) return {};
    return physics::fromB2(joint_->GetReactionForce(1.0f / world_->stepLength()));
}

float Joint2D::reactionTorque() const {
    if (!joint_ || !world_ || world_->stepLength() <= 0) return 0;
    return joint_->GetReactionTorque(1.0f / world_->stepLength());
}

void Joint2D::onEnable() {
    if (!world_) world_ = engine().module<PhysicsWorld>();
    if (!world_) {
        if (!warnedNoWorld_) {
            Log::warning("Joint2D on '" + object().path() +
                         "': no physics module, the joint does nothing");
            warnedNoWorld_ = true;
        }
        return;
    }
    world_->addJoint(*this);
    build(true);
}

void Joint2D::onDisable() {
    destroyJoint();
    waiting_ = false;
    if (world_) world_->removeJoint(*this);
}

void Joint2D::onDestroy() {
    onDisable();
}

void Joint2D::remake() {
    if (world_ && isActiveAndEnabled()) build(false);
}

void Joint2D::destroyJoint() {
    if (joint_ && world_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

// Box2D destroys a body's joints along with it, so the pointer is only dropped here; DestroyJoint
// would free it twice.
void Joint2D::box2dJointGone() noexcept {
    joint_ = nullptr;
    waiting_ = true;
}

bool Joint2D::usesBody(const b2Body* body) const noexcept {
    return joint_ && (joint_->GetBodyA() == body || joint_->GetBodyB() == body);
}

void Joint2D::build(bool newRestAngle) {
    destroyJoint();
    waiting_ = true;
    if (!world_ || !isActiveAndEnabled()) {
        waiting_ = false;
        return;
    }
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->box2dBody()) return;  // joined once the body exists
    Rigidbody2D* other = connectedBody_.get();
    // get() is null both for a reference never set and for a lost body; the id tells them apart,
    // so that a lost body does not turn into a tie to the ground.
    const bool wantsBody = connectedBody_.id().index != 0;
    if (wantsBody && (!other || !other->box2dBody())) return;  // waits for (or lost) its body
    if (other == own) {
        if (!warnedSelf_) {
            Log::warning("Joint2D on '" + object().path() +
                         "': connected to its own body; not joined");
            warnedSelf_ = true;
        }
        // No body still to come can cure this, so the joint does not wait; a new connected body
        // builds it again.
        waiting_ = false;
        return;
    }

    Frames fr;
    fr.bodyB = own->box2dBody();
    fr.bodyA = other ? other->box2dBody() : world_->groundBody();
    const Object& ownFrame = own->object();
    const Object* otherFrame = other ? &other->object() : nullptr;
    fr.angleB = angleToBe(fr.bodyB, &ownFrame);
    fr.angleA = otherFrame ? angleToBe(fr.bodyA, otherFrame) : 0.0f;

    // With no connected body, an anchor of (1, 0) on an unrotated object at (3, 0) with scale 2
    // gives the world point (5, 0), which auto-configure takes as connectedAnchor_. localAnchorB
    // becomes (2, 0), since the body's frame has no scale.
    fr.worldAnchorB = object().transformPoint(anchor_);
    if (autoConfigure_)
        connectedAnchor_ =
            otherFrame ? otherFrame->inverseTransformPoint(fr.worldAnchorB) : fr.worldAnchorB;
    fr.worldAnchorA = otherFrame ? otherFrame->transformPoint(connectedAnchor_) : connectedAnchor_;
    // Anchors in the bodies' own (unscaled) frames, from where the objects stand now.
    fr.localAnchorB = physics::rigid(ownFrame.position().xy(), ownFrame.rotation())
                          .inverse()
                          .point(fr.worldAnchorB);
    fr.localAnchorA = otherFrame
                          ? physics::rigid(otherFrame->position().xy(), otherFrame->rotation())
                                .inverse()
                                .point(fr.worldAnchorA)
                          : fr.worldAnchorA;
    // A remake keeps the old zero: if the hinge joined at 0.5 rad and has swung to 0.8, a new
    // anchor leaves it reading 0.3, not 0.
    if (newRestAngle || !haveRestAngle_) {
        restAngle_ = fr.angleB - fr.angleA;
        haveRestAngle_ = true;
    }
    fr.referenceAngle = restAngle_;
    fr.collideConnected = enableCollision_;

    joint_ = create(world_->box2d(), fr);
    if (!joint_) return;
    joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    waiting_ = false;
}

}  // namespace platform
