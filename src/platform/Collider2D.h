// The base of the colliders: a shape on an object that physics keeps solid (or, as a trigger,
// only reports overlaps). A collider belongs to the nearest rigid body on its object or above
// it; one without any gets a static body of its own. It follows its object's transform,
// scale included: moving, rotating or scaling the object (or a child collider's place below
// its body) rebuilds the shape at the next physics step.
//
// The object's physics layer (Object::layer) is what the layer matrix filters on; changing it
// takes effect at the next step. Enabling / disabling the component (Component::setEnabled)
// switches the collider on and off.
//
// Settings can be set by scene data and changed at any time through the setters (the shape is
// made again where needed). Units: world units in the object's local space (so scaled with it).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Component.h"
#include "Math.h"
#include "Transform.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;
namespace physics {
class ContactTracker;
struct ColliderFields;
}  // namespace physics

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min{}, max{};
    [[nodiscard]] Vec2 center() const noexcept { return (min + max) * 0.5f; }
    [[nodiscard]] Vec2 size() const noexcept { return max - min; }
    [[nodiscard]] Vec2 extents() const noexcept { return size() * 0.5f; }
    [[nodiscard]] bool contains(Vec2 p) const noexcept {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    [[nodiscard]] bool empty() const noexcept { return max.x < min.x || max.y < min.y; }
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    void setTrigger(bool on);
    // The shape's centre in the object's local space.
    [[nodiscard]] Vec2 offset() const noexcept { return offset_; }
    void setOffset(Vec2 local);
    [[nodiscard]] float friction() const noexcept { return friction_; }
    void setFriction(float f);
    // Restitution 0..1 (0: no bounce).
    [[nodiscard]] float bounciness() const noexcept { return bounciness_; }
    void setBounciness(float b);
    // Spreads the body's mass over its colliders (kg per square unit with useAutoMass).
    [[nodiscard]] float density() const noexcept { return density_; }
    void setDensity(float d);

    // The world box around the shape as physics has it (empty when it has no shape).
    [[nodiscard]] Bounds2D bounds() const;
    // The rigid body this collider moves with (nullptr: it is static).
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const noexcept { return attached_; }
    // True when the world point lies inside the shape (never for edges).
    [[nodiscard]] bool overlapPoint(Vec2 worldPoint) const;
    // Stable for the collider's life: what pairs of touching colliders are keyed on.
    [[nodiscard]] std::uint32_t colliderId() const noexcept { return id_; }
    // False when the shape could not be made (no physics module, or degenerate: zero size).
    [[nodiscard]] bool hasShape() const noexcept { return !fixtures_.empty(); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // --- engine side -------------------------------------------------------------------------
    [[nodiscard]] const std::vector<b2Fixture*>& fixtures() const noexcept { return fixtures_; }
    [[nodiscard]] int filterLayer() const noexcept { return filterLayer_; }

protected:
    // Adds the shape pieces, given the matrix from this object's local space into the body's.
    class ShapeSink {
    public:
        virtual ~ShapeSink() = default;
        virtual void add(const b2Shape& shape) = 0;
    };
    virtual void buildShapes(const Affine2& toBody, ShapeSink& sink) = 0;
    // The shape settings changed: build it again now (if it is live).
    void rebuildShape();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class physics::ContactTracker;
    friend struct physics::ColliderFields;
    class FixtureSink;

    void buildFixtures();
    void destroyFixtures();
    void destroyOwnBody();
    // Called at a physics step when the object (or its place below the body) moved.
    void followObject();
    [[nodiscard]] Rigidbody2D* resolveBody() const;
    [[nodiscard]] Affine2 matrixToBody(const Rigidbody2D* body) const;
    [[nodiscard]] std::uint64_t placeVersion() const;
    void applyMaterial();
    void wakeOverlapping();

    // Scene settings.
    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

    // Run-time state.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigid body
    std::vector<b2Fixture*> fixtures_;
    std::uint32_t id_ = 0;
    int filterLayer_ = 0;
    Affine2 toBody_{};
    std::uint64_t version_ = 0;  // placeVersion() when the shape was last placed
    bool registered_ = false;
    bool warnedNoWorld_ = false;
    bool warnedShape_ = false;
};

}  // namespace platform
