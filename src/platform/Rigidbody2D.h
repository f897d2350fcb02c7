// A rigid body: makes its object (and the colliders on it and below it) move by physics.
//
// Units: positions in world units, velocities in units per second, angles in degrees, angular
// velocities in degrees per second (positive counter-clockwise), masses in kilograms, forces in
// newtons, torques in newton-metres (Box2D's own units).
//
// The settings can be set by scene data and changed at any time through the setters; they
// apply at once. Before the body exists (no physics module, or the object was never active)
// they are kept and applied when it is made.
//
// Rules:
//   - Moving the object (or an ancestor) by code places the body there at the next physics
//     step, keeping its velocity. For smooth kinematic motion use movePosition / moveRotation.
//   - Becoming kinematic or static stops the body (velocities 0); a kinematic body then moves
//     only by movePosition, moveRotation, setVelocity or by being placed.
//   - mass 0 or less means a tiny positive mass (kMinMass): a weightless but still simulated
//     body. The mass is the body's whole mass; the colliders' densities only spread it (centre
//     and inertia) unless useAutoMass is set. A body without colliders turns like a disc of
//     radius 0.5.
//   - Freezing x or y holds the body on a line through where it is when frozen (or placed).
//   - Forces added during fixedUpdate act in the coming step; the world clears them after it.
//   - A body under a mirrored parent (negative scale above it) is not supported; mirror the
//     body's own object instead.
#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"
#include "FieldCodec.h"
#include "Math.h"
#include "physics_internal/PoseHistory.h"

class b2Body;
class b2Joint;

namespace platform {

class PhysicsWorld;
class Collider2D;
template <class T>
class Fields;

enum class BodyType : std::uint8_t { Dynamic, Kinematic, Static };
WHEELWISE_ENUM_NAMES(BodyType, {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic},
                     {"Static", BodyType::Static})

enum class ForceMode2D : std::uint8_t {
    Force,    // newtons, applied over the coming step
    Impulse,  // newton-seconds, applied at once
};

class Rigidbody2D : public Component {
public:
    static constexpr float kMinMass = 0.0001f;

    Rigidbody2D();
    ~Rigidbody2D() override;

    // --- settings ----------------------------------------------------------------------------
    [[nodiscard]] BodyType bodyType() const noexcept { return bodyType_; }
    void setBodyType(BodyType type);
    [[nodiscard]] bool isKinematic() const noexcept { return bodyType_ == BodyType::Kinematic; }
    [[nodiscard]] float mass() const noexcept;
    void setMass(float kg);
    [[nodiscard]] bool useAutoMass() const noexcept { return useAutoMass_; }
    void setUseAutoMass(bool on);
    [[nodiscard]] float gravityScale() const noexcept { return gravityScale_; }
    void setGravityScale(float scale);
    [[nodiscard]] float linearDamping() const noexcept { return linearDamping_; }
    void setLinearDamping(float damping);
    [[nodiscard]] float angularDamping() const noexcept { return angularDamping_; }
    void setAngularDamping(float damping);
    [[nodiscard]] bool freezeX() const noexcept { return freezeX_; }
    [[nodiscard]] bool freezeY() const noexcept { return freezeY_; }
    [[nodiscard]] bool freezeRotation() const noexcept { return freezeRotation_; }
    void setFreezeX(bool on);
    void setFreezeY(bool on);
    void setFreezeRotation(bool on);
    // All three at once (one rebuild of the holding joint).
    void setConstraints(bool x, bool y, bool rotation);
    // Continuous collision detection against other moving bodies too (Box2D's bullet flag);
    // against static ground it is always on.
    [[nodiscard]] bool continuous() const noexcept { return continuous_; }
    void setContinuous(bool on);
    // Off: the body and its colliders take no part in physics (kept for later).
    [[nodiscard]] bool simulated() const noexcept { return simulated_; }
    void setSimulated(bool on);

    // --- state -------------------------------------------------------------------------------
    [[nodiscard]] Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    [[nodiscard]] float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // The body's origin and rotation in the world as physics has them.
    [[nodiscard]] Vec2 position() const;
    [[nodiscard]] float rotation() const;  // degrees
    [[nodiscard]] Vec2 worldCenterOfMass() const;
    [[nodiscard]] float inertia() const;  // kg*m^2 about the centre of mass
    // The velocity of a world point fixed to the body.
    [[nodiscard]] Vec2 pointVelocity(Vec2 worldPoint) const;
    [[nodiscard]] bool isAwake() const;
    void wakeUp();
    void sleep();

    // --- forces (dynamic bodies; wake the body) ----------------------------------------------
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // A force given in the body's own axes.
    void addRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // --- kinematic motion --------------------------------------------------------------------
    // Moves the body to a world position / rotation over the next physics step, pushing what
    // it meets (the velocity it gets for that step is taken away after it).
    void movePosition(Vec2 worldPosition);
    void moveRotation(float degrees);

    // --- moments -----------------------------------------------------------------------------
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // --- engine side -------------------------------------------------------------------------
    [[nodiscard]] b2Body* box2dBody() const noexcept { return body_; }
    [[nodiscard]] PhysicsWorld* world() const noexcept { return world_; }
    // Colliders changed: mass, centre and inertia are worked out again.
    void fixturesChanged();
    [[nodiscard]] const std::vector<Collider2D*>& attachedColliders() const noexcept {
        return colliders_;
    }
    // The velocity at the start of the last physics step (what collisions report).
    [[nodiscard]] Vec2 stepStartVelocity() const noexcept { return stepStartVelocity_; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend void describeRigidbody2D(Fields<Rigidbody2D>& f);

    void createBody();
    void applyMass();
    void scaleContactImpulses(float before, float after);
    void applyType();
    void rebuildFreeze();
    void placeAtObject();
    [[nodiscard]] bool dynamicBody() const noexcept;

    // Scene settings.
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeX_ = false, freezeY_ = false, freezeRotation_ = false;
    bool continuous_ = false;
    bool simulated_ = true;
    Vec2 velocity_{};            // before the body exists
    float angularVelocity_ = 0;  // degrees per second, before the body exists

    // Run-time state.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;
    std::vector<Collider2D*> colliders_;
    physics::PoseHistory pose_;
    int depth_ = 0;
    Vec2 stepStartVelocity_{};
    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    Vec2 moveTarget_{};
    float rotateTarget_ = 0;
    bool moveApplied_ = false;
    Vec2 velocityBeforeMove_{};
    float angularBeforeMove_ = 0;
    bool warnedNoWorld_ = false;
};

}  // namespace platform
