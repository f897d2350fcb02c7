/*
 * Keeps a collider's Box2D fixtures in step with its object. On enabling, the collider registers
 * with the physics world and buildFixtures() picks a target: the nearest Rigidbody2D up the parent
 * chain, or else a static body of its own. The subclass's buildShapes() then feeds pieces to
 * FixtureSink, which creates the fixtures. attached_, ownBody_, fixtures_, toBody_ and version_
 * describe that result, and followObject() compares against them to choose between moving the
 * static body and rebuilding.
 */
#include "Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "Collision2D.h"
#include "Engine.h"
#include "Log.h"
#include "Object.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"
#include "physics_internal/Convert.h"

namespace platform {

using physics::fromB2;
using physics::toB2;

Object* Collision2D::otherObject() const noexcept {
    return collider ? &collider->object() : nullptr;
}

// Makes each piece a fixture of the target body with this collider's material.
class Collider2D::FixtureSink : public Collider2D::ShapeSink {
public:
    FixtureSink(Collider2D& owner, b2Body& body) : owner_(owner), body_(body) {}
    void add(const b2Shape& shape) override {
        b2FixtureDef def;
        // CreateFixture clones the shape, so buildShapes() may pass a local variable.
        def.shape = &shape;
        def.density = owner_.density_ > 0 ? owner_.density_ : 0.0f;
        def.friction = owner_.friction_;
        def.restitution = owner_.bounciness_;
        def.isSensor = owner_.isTrigger_;
        // Leads from a fixture back to its collider, so the collider must outlive its fixtures.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner_);
        owner_.fixtures_.push_back(body_.CreateFixture(&def));
    }

private:
    Collider2D& owner_;
    b2Body& body_;
};

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::setTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // The flag is switched on the existing fixtures, with no rebuild.
    for (b2Fixture* f : fixtures_) f->SetSensor(on);
    if (on) wakeOverlapping();
}

void Collider2D::setOffset(Vec2 local) {
    offset_ = local;
    rebuildShape();
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    applyMaterial();
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    applyMaterial();
}

void Collider2D::setDensity(float d) {
    density_ = d;
    applyMaterial();
    // SetDensity alone leaves the body's mass as it was, so the body has to be told.
    if (attached_) attached_->fixturesChanged();
}

void Collider2D::applyMaterial() {
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction_);
        f->SetRestitution(bounciness_);
        f->SetDensity(density_ > 0 ? density_ : 0.0f);
    }
}

Bounds2D Collider2D::bounds() const {
    // The inverted box stands for "no fixtures"; the first real box replaces it rather than being
    // merged with it.
    Bounds2D out{{1, 1}, {-1, -1}};
    bool any = false;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A shape can have several children, each with its own box, as a chain has one per edge.
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2AABB box;
            s->ComputeAABB(&box, xf, i);
            if (!any) {
                out.min = fromB2(box.lowerBound);
                out.max = fromB2(box.upperBound);
                any = true;
            } else {
                out.min = {std::min(out.min.x, box.lowerBound.x),
                           std::min(out.min.y, box.lowerBound.y)};
                out.max = {std::max(out.max.x, box.upperBound.x),
                           std::max(out.max.y, box.upperBound.y)};
            }
        }
    }
    return out;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(worldPoint))) return true;
    return false;
}

// --- moments ----------------------------------------------------------------------------------

void Collider2D::onEnable() {
    if (!world_) world_ = engine().module<PhysicsWorld>();
    if (!world_) {
        if (!warnedNoWorld_) {
            Log::warning("Collider2D on '" + object().path() +
                         "': no physics module, the collider does nothing");
            warnedNoWorld_ = true;
        }
        return;
    }
    // The id is requested once and survives disabling and enabling again.
    if (id_ == 0) id_ = world_->newColliderId();
    if (!registered_) {
        world_->addCollider(*this);
        registered_ = true;
    }
    buildFixtures();
}

void Collider2D::onDisable() {
    // Fixtures go first, while attached_ or ownBody_ still tells which body holds them.
    destroyFixtures();
    destroyOwnBody();
    if (registered_ && world_) {
        world_->removeCollider(*this);
        registered_ = false;
    }
}

void Collider2D::onDestroy() {
    // Harmless if the collider is already disabled: the pointers and registered_ guard each step.
    onDisable();
    if (world_) world_->colliderGone(*this);
}

// --- building ---------------------------------------------------------------------------------

Rigidbody2D* Collider2D::resolveBody() const {
    // The search begins at the collider's own object, so the nearest body wins.
    for (const Object* o = &object(); o; o = o->parent())
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            // A Rigidbody2D without a Box2D body is passed over, and the search goes on upwards.
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->box2dBody()) return rb;
        }
    return nullptr;
}

Affine2 Collider2D::matrixToBody(const Rigidbody2D* body) const {
    const Object& frame = body ? body->object() : object();
    // The frame has position and rotation but no scale, so scale stays in the result. An unrotated
    // root object at (5, 0) with scale 2 and no body yields a pure scale by 2.
    return physics::rigid(frame.position().xy(), frame.rotation()).inverse() *
           object().worldMatrix();
}

std::uint64_t Collider2D::placeVersion() const {
    // Static: any move of the object. On a body: only moves below the body's object, since the
    // body carries the shape along otherwise.
    if (!attached_) return object().chainVersion();
    // The versions are summed from the collider up to, but not including, the body's object; a
    // collider on that object itself gets 0.
    std::uint64_t v = 0;
    for (const Object* o = &object(); o && o != &attached_->object(); o = o->parent())
        v += o->transformVersion();
    return v;
}

void Collider2D::buildFixtures() {
    if (!world_ || !isActiveAndEnabled()) return;
    // Detaches from the previous body too, so a rebuild can move the collider to another one.
    destroyFixtures();
    Rigidbody2D* rb = resolveBody();
    b2Body* target = nullptr;
    if (rb) {
        destroyOwnBody();
        target = rb->box2dBody();
    } else {
        const Vec3 p = object().position();
        // The static body is kept between rebuilds and only repositioned.
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            ownBody_ = world_->box2d().CreateBody(&def);
        }
        ownBody_->SetTransform(toB2(p.xy()), object().rotation() * kDegToRad);
        target = ownBody_;
    }
    // Must be set before placeVersion(), which reads attached_ to decide which moves count.
    attached_ = rb;
    toBody_ = matrixToBody(rb);
    version_ = placeVersion();
    filterLayer_ = object().layer();
    FixtureSink sink(*this, *target);
    buildShapes(toBody_, sink);
    // Warned once per collider, since rebuilds may repeat often.
    if (fixtures_.empty() && !warnedShape_) {
        Log::warning(std::string(className().empty() ? "Collider2D" : className()) + " on '" +
                     object().path() +
                     "': the shape has no area (zero size or scale); it collides with nothing");
        warnedShape_ = true;
    }
    if (rb) {
        rb->colliders_.push_back(this);
        rb->fixturesChanged();
    }
    wakeOverlapping();
}

void Collider2D::destroyFixtures() {
    if (attached_) {
        std::erase(attached_->colliders_, this);
        // If the Box2D body is already gone, its fixtures went with it, and the pointers are only
        // forgotten below.
        if (attached_->box2dBody()) {
            for (b2Fixture* f : fixtures_) attached_->box2dBody()->DestroyFixture(f);
            fixtures_.clear();
            attached_->fixturesChanged();
        }
        attached_ = nullptr;
    } else if (ownBody_) {
        for (b2Fixture* f : fixtures_) ownBody_->DestroyFixture(f);
    }
    fixtures_.clear();
}

void Collider2D::destroyOwnBody() {
    if (!ownBody_ || !world_) return;
    world_->box2d().DestroyBody(ownBody_);  // its fixtures go with it
    ownBody_ = nullptr;
    // Without an attached body the listed fixtures belonged to the destroyed body, so their
    // pointers are now dangling.
    if (!attached_) fixtures_.clear();
}

void Collider2D::rebuildShape() {
    // Before enabling, setters only store their values; onEnable() builds from them later.
    if (registered_ && world_ && isActiveAndEnabled()) buildFixtures();
}

void Collider2D::followObject() {
    version_ = placeVersion();
    const Affine2 m = matrixToBody(attached_);
    if (ownBody_)
        ownBody_->SetTransform(toB2(object().position().xy()), object().rotation() * kDegToRad);
    // Moving a static collider from (1, 0) to (2, 0) leaves the matrix equal, so shifting its body
    // is enough; a new scale changes the matrix and needs new shapes. An empty list is retried in
    // case the shape has gained area.
    if (!physics::nearlyEqual(m, toBody_) || fixtures_.empty()) {
        buildFixtures();
    } else if (ownBody_) {
        wakeOverlapping();
    }
}

void Collider2D::wakeOverlapping() {
    // Box2D updates no contact between a sleeping body and a static one: a trigger switched on
    // (or moved) around a resting body would never see it. Wake what is there.
    if (!world_ || fixtures_.empty()) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            // Returning true continues the query, so one fixture does not end the search.
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    const Bounds2D b = bounds();
    // The inverted box from bounds() must not reach the Box2D query.
    if (b.empty()) return;
    b2AABB box;
    box.lowerBound = toB2(b.min);
    box.upperBound = toB2(b.max);
    world_->box2d().QueryAABB(&waker, box);
}

}  // namespace platform
