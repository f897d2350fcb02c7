/*
 * Mirrors a component's settings and its object's transform onto one Box2D body. The settings live
 * in members, so setters work before the body exists; onEnable creates the body from them, or puts
 * an existing one back at the object, and later setters pass their values on to it. Changes of
 * type, colliders or rotation lock end in applyMass, because Box2D then works out mass data from
 * densities and would drop a mass set by hand. The joint that freezes an axis is rebuilt when the
 * type, the locks or the placement change. Angles are degrees on this side and radians in Box2D.
 */
#include "Rigidbody2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "Collider2D.h"
#include "ComponentRegistry.h"
#include "Engine.h"
#include "Log.h"
#include "Object.h"
#include "PhysicsWorld.h"
#include "physics_internal/Convert.h"

namespace platform {

using physics::fromB2;

// The names are the keys used in scene data, so renaming one breaks files that hold it. They bind
// to the members directly, not to the setters.
void describeRigidbody2D(Fields<Rigidbody2D>& f) {
    f.field("bodyType", &Rigidbody2D::bodyType_);
    f.field("mass", &Rigidbody2D::mass_);
    f.field("useAutoMass", &Rigidbody2D::useAutoMass_);
    f.field("gravityScale", &Rigidbody2D::gravityScale_);
    f.field("linearDamping", &Rigidbody2D::linearDamping_);
    f.field("angularDamping", &Rigidbody2D::angularDamping_);
    f.field("freezeX", &Rigidbody2D::freezeX_);
    f.field("freezeY", &Rigidbody2D::freezeY_);
    f.field("freezeRotation", &Rigidbody2D::freezeRotation_);
    f.field("continuous", &Rigidbody2D::continuous_);
    f.field("simulated", &Rigidbody2D::simulated_);
    f.field("velocity", &Rigidbody2D::velocity_);
    f.field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

WHEELWISE_REGISTER(Rigidbody2D) {
    describeRigidbody2D(f);
}

namespace {

// Dynamic leaves the switch for the last return, which also gives a value outside the enum a
// defined result.
b2BodyType b2Type(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The b2 angle equal to `degrees` (mod 360) that is nearest the body's running angle, so a
// placed body keeps its joints' angles continuous.
float nearestAngle(float current, float degrees) {
    // With the body at 350 degrees and 10 asked for, the shortest turn is +20, so the result is
    // 370 degrees (in radians), not 10. Going back by 340 would look like real rotation to a
    // joint.
    return current + deltaAngle(current * kRadToDeg, degrees) * kDegToRad;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

// Also false while there is no body, so callers may use body_ after it without a null check.
bool Rigidbody2D::dynamicBody() const noexcept {
    return body_ && body_->GetType() == b2_dynamicBody;
}

// --- moments ----------------------------------------------------------------------------------

void Rigidbody2D::onEnable() {
    // A missing world is looked up again at each enable, but the warning is given once per
    // component.
    if (!world_) world_ = engine().module<PhysicsWorld>();
    if (!world_) {
        if (!warnedNoWorld_) {
            Log::warning("Rigidbody2D on '" + object().path() +
                         "': no physics module, the body does nothing");
            warnedNoWorld_ = true;
        }
        return;
    }
    // onDisable keeps the body, so a later enable finds it again. The object may have moved
    // meanwhile, hence the placing before the body is switched on; a body with simulated off stays
    // disabled.
    if (!body_) {
        createBody();
        world_->addBody(*this);
    } else {
        placeAtObject();
        body_->SetEnabled(simulated_);
    }
    world_->bodyReady(*this);
}

void Rigidbody2D::onDisable() {
    // Disabling instead of destroying keeps the velocity and joints for the next onEnable.
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::onDestroy() {
    if (world_ && body_) world_->removeBody(*this);
}

void Rigidbody2D::createBody() {
    b2BodyDef def;
    def.type = b2Type(bodyType_);
    def.position = physics::toB2(object().position().xy());
    def.angle = object().rotation() * kDegToRad;
    // A static body must not carry a velocity, so the stored values are left out of the
    // definition.
    if (bodyType_ != BodyType::Static) {
        def.linearVelocity = physics::toB2(velocity_);
        def.angularVelocity = angularVelocity_ * kDegToRad;
    }
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = simulated_;
    // Leads from a b2Body back to this component, whose address must therefore stay the same while
    // the body exists.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    pose_.reset(fromB2(body_->GetPosition()), body_->GetAngle());
    pose_.version = object().chainVersion();
    // There are no fixtures yet, so a mass set by hand gets the disc inertia here until
    // fixturesChanged runs applyMass again.
    applyMass();
    rebuildFreeze();
}

void Rigidbody2D::placeAtObject() {
    if (!body_) return;
    const float angle = nearestAngle(body_->GetAngle(), object().rotation());
    body_->SetTransform(physics::toB2(object().position().xy()), angle);
    // Put somewhere new, it must meet what is there: a sleeping body's contacts (and the
    // trigger areas it was put into) are not looked at until it wakes.
    body_->SetAwake(true);
    pose_.reset(fromB2(body_->GetPosition()), angle);
    pose_.version = object().chainVersion();
    // The colliders' shapes follow the object's scale and their places below it.
    const std::vector<Collider2D*> attached = colliders_;
    // The loop runs over a copy, so it stays valid even if followObject changes colliders_.
    for (Collider2D* c : attached) c->followObject();
    // The joint is anchored where the body was. Frozen at x = 2 and placed at x = 5, the body
    // would be pulled back to 2 by the old joint.
    if (freezeX_ || freezeY_) rebuildFreeze();
}

// --- settings ---------------------------------------------------------------------------------

void Rigidbody2D::setBodyType(BodyType type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    applyType();
}

void Rigidbody2D::applyType() {
    if (!body_) return;
    const b2BodyType t = b2Type(bodyType_);
    if (body_->GetType() == t) return;
    body_->SetType(t);
    // Box2D clears velocities by itself only for static bodies; one turned kinematic would coast
    // on at its last speed.
    if (t != b2_dynamicBody) {
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
    }
    // Mass comes first, because rebuildFreeze anchors its joint at the centre of mass.
    applyMass();
    rebuildFreeze();
    body_->SetAwake(true);
}

// Automatic mass is known only from a dynamic body. Otherwise this is the set mass, raised to the
// minimum: a stored 0 reads as 0.0001.
float Rigidbody2D::mass() const noexcept {
    if (useAutoMass_ && dynamicBody()) return body_->GetMass();
    return std::max(mass_, kMinMass);
}

// While useAutoMass is on the number is only stored; it counts once that is turned off.
void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    applyMass();
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::setUseAutoMass(bool on) {
    useAutoMass_ = on;
    applyMass();
}

void Rigidbody2D::applyMass() {
    if (!dynamicBody()) return;
    const float before = body_->GetMass();
    body_->ResetMassData();  // centre and inertia from the colliders' densities
    if (!useAutoMass_) {
        b2MassData md;
        body_->GetMassData(&md);
        const float m = std::max(mass_, kMinMass);
        const b2Vec2 c = md.center;
        // Box2D gives inertia about the body's origin, so the centre's share is taken off, the
        // rest scaled, and the share for the new mass added back. Mass 4, centre (1, 0) and I = 6
        // leave 2 about the centre; for a set mass of 2 that becomes 1, and md.I is 1 + 2 * 1 = 3.
        float centralI = md.I - md.mass * b2Dot(c, c);
        if (md.mass > 0) centralI *= m / md.mass;
        // Without an area to spread over (no colliders, or only edges): a disc of radius 0.5.
        if (!(centralI > 1e-9f * m)) centralI = 0.125f * m;
        md.mass = m;
        md.I = centralI + m * b2Dot(c, c);
        body_->SetMassData(&md);
    }
    scaleContactImpulses(before, body_->GetMass());
}

void Rigidbody2D::scaleContactImpulses(float before, float after) {
    // The solver starts each step from the impulses its contacts needed in the last one. Those
    // are as large as the body was heavy: a body made much lighter at once (a braking wheel
    // let off, a load picked up) would be kicked away by the support its old weight needed.
    // After a jump in mass (by more than half or double) the body's contacts carry them over
    // in proportion to its new mass instead; small steps (a wheel growing heavy as it brakes)
    // are left to the solver as they are.
    if (!(before > 0) || !(after > 0)) return;
    // From 10 kg to 1 kg the ratio is 0.1, so a stored impulse of 5 becomes 0.5. From 8 to 5 it is
    // 0.625 and nothing changes; exactly 0.5 or 2 is still scaled.
    const float ratio = after / before;
    if (ratio > 0.5f && ratio < 2.0f) return;
    // The list also holds contacts that do not touch; their manifolds have no points, so the inner
    // loop skips them.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        b2Manifold* m = e->contact->GetManifold();
        for (int i = 0; i < m->pointCount; ++i) {
            m->points[i].normalImpulse *= ratio;
            m->points[i].tangentImpulse *= ratio;
        }
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Gravity does not act on a sleeping body, so without this a resting one would ignore the
        // new scale.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setLinearDamping(float damping) {
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::setAngularDamping(float damping) {
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::setFreezeX(bool on) {
    setConstraints(on, freezeY_, freezeRotation_);
}
void Rigidbody2D::setFreezeY(bool on) {
    setConstraints(freezeX_, on, freezeRotation_);
}
void Rigidbody2D::setFreezeRotation(bool on) {
    setConstraints(freezeX_, freezeY_, on);
}

void Rigidbody2D::setConstraints(bool x, bool y, bool rotation) {
    // Setting the same locks again keeps the joint and its anchor; it does not freeze the body
    // anew at its present place.
    if (x == freezeX_ && y == freezeY_ && rotation == freezeRotation_) return;
    freezeX_ = x;
    freezeY_ = y;
    freezeRotation_ = rotation;
    rebuildFreeze();
}

void Rigidbody2D::rebuildFreeze() {
    if (!body_ || !world_) return;
    // The old joint goes first, or the body would be held by two at once.
    if (freezeJoint_) {
        world_->box2d().DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    // Compared first because SetFixedRotation also stops the spin; applyMass then restores a mass
    // set by hand.
    if (body_->IsFixedRotation() != freezeRotation_) {
        body_->SetFixedRotation(freezeRotation_);  // resets the mass data
        applyMass();
    }
    if (body_->GetType() != b2_dynamicBody || (!freezeX_ && !freezeY_)) return;
    // Box2D has no per-axis locks: a joint to the ground holds the centre on a line (or a point).
    b2Body* ground = world_->groundBody();
    const b2Vec2 at = body_->GetWorldCenter();
    // A revolute joint pins the centre to a point and leaves rotation free, which the body's own
    // fixed-rotation flag governs.
    if (freezeX_ && freezeY_) {
        b2RevoluteJointDef d;
        d.Initialize(ground, body_, at);
        freezeJoint_ = world_->box2d().CreateJoint(&d);
    } else {
        b2WheelJointDef d;
        // The axis is the direction left free: freezing x lets the centre slide along (0, 1),
        // freezing y along (1, 0). It is fixed to the ground, so it does not turn with the body.
        d.Initialize(ground, body_, at, freezeX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
        d.stiffness = 0;  // free along the line, no spring
        d.damping = 0;
        freezeJoint_ = world_->box2d().CreateJoint(&d);
    }
    freezeJoint_->GetUserData().pointer = 0;
}

void Rigidbody2D::setContinuous(bool on) {
    continuous_ = on;
    if (body_) body_->SetBullet(on);
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    // On a disabled component the flag is only stored, and onEnable applies it. Otherwise the body
    // is placed before it is enabled, as its object may have moved while it was off.
    if (body_ && isActiveAndEnabled()) {
        if (on) placeAtObject();
        body_->SetEnabled(on);
    }
}

// --- state ------------------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Holds the last value set, not the live one; once a body exists the getter reads that
    // instead.
    velocity_ = v;
    if (body_ && body_->GetType() != b2_staticBody) body_->SetLinearVelocity(physics::toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && body_->GetType() != b2_staticBody)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? fromB2(body_->GetPosition()) : object().position().xy();
}

float Rigidbody2D::rotation() const {
    // Not wrapped: two full turns from 0 read as 720.
    return body_ ? body_->GetAngle() * kRadToDeg : object().rotation();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : object().position().xy();
}

float Rigidbody2D::inertia() const {
    if (!dynamicBody()) return 0;
    const b2Vec2 c = body_->GetLocalCenter();
    // Moves the inertia from the body's origin to its centre of mass, as applyMass does.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    // Adds the turning about the centre of mass: at 2 radians per second, a point 3 units to its
    // right gains 6 upwards.
    return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(physics::toB2(worldPoint)))
                 : velocity_;
}

bool Rigidbody2D::isAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::sleep() {
    // Box2D also clears the velocities and pending forces of a body put to sleep.
    if (body_) body_->SetAwake(false);
}

// --- forces -----------------------------------------------------------------------------------

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!dynamicBody()) return;
    if (mode == ForceMode2D::Force) {
        body_->ApplyForceToCenter(physics::toB2(force), true);
    } else {
        // An impulse changes velocity at once: 10 on a 2 kg body adds 5 units per second.
        body_->ApplyLinearImpulseToCenter(physics::toB2(force), true);
    }
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!dynamicBody()) return;
    if (mode == ForceMode2D::Force) {
        body_->ApplyForce(physics::toB2(force), physics::toB2(worldPoint), true);
    } else {
        body_->ApplyLinearImpulse(physics::toB2(force), physics::toB2(worldPoint), true);
    }
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode2D mode) {
    if (!dynamicBody()) return;
    // GetWorldVector only rotates: on a body turned by 90 degrees, (1, 0) becomes (0, 1).
    addForce(fromB2(body_->GetWorldVector(physics::toB2(localForce))), mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!dynamicBody()) return;
    if (mode == ForceMode2D::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::movePosition(Vec2 worldPosition) {
    // Only notes the target and wakes the body; a second call before the target is used replaces
    // the first. Rotation has its own flag, so either can be asked for alone.
    hasMoveTarget_ = true;
    moveTarget_ = worldPosition;
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::moveRotation(float degrees) {
    hasRotateTarget_ = true;
    rotateTarget_ = degrees;
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::fixturesChanged() {
    // Adding or removing shapes makes Box2D recompute mass from densities, so a mass set by hand
    // has to be put back.
    applyMass();
    if (body_) body_->SetAwake(true);
}

}  // namespace platform
