// The base of the joints. A joint sits on an object with a rigid body (its own, or the nearest
// above it) and ties that body to the connected body, or to a fixed point in the world when
// there is none.
//
//   anchor           the joint's point on its own body, in its object's local space;
//   connectedAnchor  the point on the connected body, in that object's local space (a world
//                    point when there is no connected body);
//   autoConfigureConnectedAnchor (default true): connectedAnchor is worked out whenever the
//                    joint is made, so that it meets `anchor` where the bodies stand then.
//                    Setting connectedAnchor switches it off.
//   enableCollision  whether the two bodies still collide with each other (default false).
//   breakForce       a joint pulled harder than this (newtons) breaks: it is destroyed.
//
// The Box2D joint is made when the component is enabled and both bodies exist, and made again
// when the connected body or an anchor changes (motor and limit changes apply at once). The
// joint's rest angle (a hinge's zero) is the two bodies' relative rotation when it was enabled
// or connected to a new body. When either body is destroyed the Box2D joint goes with it; this
// component keeps its settings and joins up again once it is given a body (or its own body
// comes back). A connected body that was set and then destroyed does not fall back to the
// world point: the joint waits, unjoined.
#pragma once

#include <limits>

#include "Component.h"
#include "Handle.h"
#include "Math.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class Fields;
namespace physics {
struct JointFields;
}

class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;

    // nullptr: joined to the world (or the connected body is gone).
    [[nodiscard]] Rigidbody2D* connectedBody() const noexcept { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    [[nodiscard]] Vec2 anchor() const noexcept { return anchor_; }
    void setAnchor(Vec2 local);
    [[nodiscard]] Vec2 connectedAnchor() const noexcept { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 local);
    [[nodiscard]] bool autoConfigureConnectedAnchor() const noexcept { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);
    [[nodiscard]] bool enableCollision() const noexcept { return enableCollision_; }
    void setEnableCollision(bool on);
    [[nodiscard]] float breakForce() const noexcept { return breakForce_; }
    void setBreakForce(float newtons);

    // The body the joint acts on (nullptr until there is one).
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // A Box2D joint exists and acts.
    [[nodiscard]] bool isJoined() const noexcept { return joint_ != nullptr; }
    // The force (N) and torque (N*m) the joint applied in the last physics step.
    [[nodiscard]] Vec2 reactionForce() const;
    [[nodiscard]] float reactionTorque() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // --- engine side -------------------------------------------------------------------------
    [[nodiscard]] b2Joint* box2dJoint() const noexcept { return joint_; }

protected:
    // Where the two bodies stand for the joint being made. Body A is the connected body (or the
    // world's ground), body B the joint's own; angles are Box2D's running angles (radians).
    struct Frames {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        Vec2 localAnchorA{}, localAnchorB{};  // in the bodies' frames (unscaled)
        Vec2 worldAnchorA{}, worldAnchorB{};
        float angleA = 0, angleB = 0;
        float referenceAngle = 0;  // B's rotation relative to A when joined
        bool collideConnected = false;
    };
    // Makes the Box2D joint of this kind.
    virtual b2Joint* create(b2World& world, const Frames& frames) = 0;
    // A setting that needs a new Box2D joint changed: make it again, keeping the rest angle.
    void remake();
    // Called every physics step before the world steps, while joined.
    virtual void beforeStep() {}

    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;

private:
    friend class PhysicsWorld;
    friend struct physics::JointFields;

    void build(bool newRestAngle);
    void destroyJoint();
    // The Box2D joint went with one of its bodies.
    void box2dJointGone() noexcept;
    [[nodiscard]] bool usesBody(const b2Body* body) const noexcept;

    // Scene settings.
    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();

    // Run-time state.
    bool waiting_ = false;  // enabled, but a body is missing: joined when it comes
    bool haveRestAngle_ = false;
    float restAngle_ = 0;
    bool warnedNoWorld_ = false, warnedSelf_ = false;
};

}  // namespace platform
