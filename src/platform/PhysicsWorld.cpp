/*
 * Runs a Box2D world for the engine's physics components, which register themselves as plain
 * pointers and have to be removed before they die. A step carries changes made by code from
 * objects into Box2D, simulates, writes body poses back to the objects, then breaks joints,
 * reports contacts and moves particles. Pose histories of bodies and tracked objects let drawing
 * blend between the last two steps, as long as the object's chain version still matches the
 * recorded one. Overlap queries collect candidates by bounding box, test them exactly and sort
 * them; ray casts share the same filter.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "Collider2D.h"
#include "Engine.h"
#include "FieldCodec.h"
#include "Joint2D.h"
#include "JsonNumber.h"
#include "Log.h"
#include "Object.h"
#include "ParticleEmitter.h"
#include "ProjectSettings.h"
#include "Rigidbody2D.h"
#include "physics_internal/ContactTracker.h"
#include "physics_internal/Convert.h"
#include "physics_internal/PoseHistory.h"
#include "physics_internal/UserData.h"

namespace platform {

using physics::fromB2;
using physics::toB2;

// --- Box2D's callbacks ----------------------------------------------------------------------

namespace physics {

// Filters contacts by the layer matrix and hears about joints and fixtures Box2D destroys on
// its own (a destroyed body takes its joints along).
class WorldCallbacks : public b2ContactFilter, public b2DestructionListener {
public:
    explicit WorldCallbacks(PhysicsWorld& w) : world_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = colliderOf(a);
        const Collider2D* cb = colliderOf(b);
        // Fixtures without a collider are outside the layer matrix and collide with everything.
        if (!ca || !cb) return true;
        return world_.settings_.layers.collides(ca->filterLayer(), cb->filterLayer());
    }
    void SayGoodbye(b2Joint* joint) override { world_.jointDestroyedByBox2d(joint); }
    void SayGoodbye(b2Fixture* fixture) override { world_.fixtureDestroyedByBox2d(fixture); }

private:
    PhysicsWorld& world_;
};

}  // namespace physics

// History for an object tracked by trackPose. key keeps the bare address, so the entry in poses_
// can still be found after the object is gone. Each one is allocated separately, because poses_
// points at its pose and tracked_ may move its elements.
struct PhysicsWorld::TrackedPose {
    Ref<Object> object;
    const Object* key = nullptr;
    physics::PoseHistory pose;
};

namespace {

// Adds up local z along the parents; their rotation and scale play no part.
float worldZ(const Object& o) {
    float z = 0;
    for (const Object* p = &o; p; p = p->parent()) z += p->localPosition().z;
    return z;
}

bool passes(const Collider2D* c, QueryFilter filter) {
    // A null collider fails, so fixtures that belong to no collider never show up in query
    // results.
    if (!c || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger() && !filter.includeTriggers) return false;
    return (filter.layerMask & layerBit(c->object().layer())) != 0;
}

}  // namespace

// --- settings ---------------------------------------------------------------------------------

PhysicsSettings PhysicsSettings::fromProject(const ProjectSettings& project,
                                             std::vector<std::string>& problems) {
    // Starts from the defaults and replaces only values that read correctly. A bad one adds a line
    // to problems and doesn't stop the others from being read.
    PhysicsSettings s;
    const nlohmann::json& sec = project.section("physics");
    if (auto it = sec.find("gravity"); it != sec.end()) {
        // Read into a temporary, so a pair with one bad number doesn't leave half of itself in the
        // settings.
        Vec2 g;
        if (it->is_array() && it->size() == 2 && jsonFloat((*it)[0], g.x) &&
            jsonFloat((*it)[1], g.y)) {
            s.gravity = g;
        } else {
            problems.push_back("physics.gravity: expected [x, y]");
        }
    }
    auto readCount = [&](const char* key, int& out) {
        auto it = sec.find(key);
        if (it == sec.end()) return;
        // Both ends count: 1 and 100 are accepted, 0, 101 and 2.5 are reported and leave out as it
        // was.
        if (it->is_number_integer() && it->get<int>() > 0 && it->get<int>() <= 100) {
            out = it->get<int>();
        } else {
            problems.push_back(std::string("physics.") + key + ": expected a whole number 1..100");
        }
    };
    readCount("velocityIterations", s.velocityIterations);
    readCount("positionIterations", s.positionIterations);
    if (auto it = sec.find("allowSleep"); it != sec.end()) {
        if (it->is_boolean()) {
            s.allowSleep = it->get<bool>();
        } else {
            problems.push_back("physics.allowSleep: expected true or false");
        }
    }
    s.layers = LayerMatrix::fromSettings(sec, problems);
    return s;
}

namespace {
PhysicsSettings loggedSettings(const ProjectSettings& project) {
    std::vector<std::string> problems;
    PhysicsSettings s = PhysicsSettings::fromProject(project, problems);
    for (const std::string& p : problems) Log::warning("project.json: " + p + " (ignored)");
    return s;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, const ProjectSettings& project)
    : PhysicsWorld(engine, loggedSettings(project)) {}

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      callbacks_(std::make_unique<physics::WorldCallbacks>(*this)),
      world_(std::make_unique<b2World>(toB2(settings_.gravity))),
      tracker_(std::make_unique<physics::ContactTracker>()) {
    // Box2D keeps bare pointers to the callbacks, so callbacks_ has to live as long as the world
    // uses it.
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    world_->SetAllowSleeping(settings_.allowSleep);
    // A static body without fixtures, at the origin: nothing can collide with it.
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components still holding Box2D objects (only when the world goes before the scene) must
    // not touch them again.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->freezeJoint_ = nullptr;
        rb->colliders_.clear();
        rb->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->world_ = nullptr;
        c->registered_ = false;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    // Emitters only lose their pointer. They may still count as registered, which is why their
    // onDisable tests both.
    for (ParticleEmitter* e : emitters_) e->worldGone();
    // From here on Box2D has no way back into the lists while the members are destroyed.
    world_->SetDestructionListener(nullptr);
}

void PhysicsWorld::setGravity(Vec2 g) {
    settings_.gravity = g;
    world_->SetGravity(toB2(g));
    // Sleeping bodies aren't simulated and would hang where they are under the new gravity until
    // something touched them.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    settings_.layers.set(a, b, collide);
    // Existing contacts are filtered again at the next step, once, however many pairs were changed
    // before it.
    layersChanged_ = true;
}

int PhysicsWorld::bodyCount() const noexcept {
    return static_cast<int>(bodies_.size());
}
int PhysicsWorld::touchingPairCount() const noexcept {
    return tracker_->pairCount();
}

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    // Set even when the body was already listed; the next syncBodies puts the list in order.
    bodiesUnsorted_ = true;
    // Points into the component itself, so the entry mustn't outlive it: removeBody takes it out.
    poses_[&body.object()] = &body.pose_;
}

// Takes the body apart in a fixed order: joints, fixtures, the body itself, and only then new
// fixtures for the colliders left over. Destroying the body first would make Box2D free its joints
// and fixtures on its own, leaving the calls here with dead pointers.
void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body) {
        for (Joint2D* j : joints_)
            if (j->usesBody(body)) {
                j->destroyJoint();
                // Marked as waiting so that syncJoints tries to build it again.
                j->waiting_ = true;
            }
        if (rb.freezeJoint_) {
            world_->DestroyJoint(rb.freezeJoint_);
            rb.freezeJoint_ = nullptr;
        }
        // A copy, because the colliders are needed again for the rebuild below, whatever
        // destroyFixtures does to the body's own list.
        const std::vector<Collider2D*> orphans = rb.colliders_;
        for (Collider2D* c : orphans) c->destroyFixtures();
        world_->DestroyBody(body);
        // Cleared before the rebuild, so that no collider can reach the destroyed body through
        // this component.
        rb.body_ = nullptr;
        // Colliders still in play move to a body further up, or a static one of their own.
        for (Collider2D* c : orphans)
            if (c->isActiveAndEnabled()) c->buildFixtures();
    }
    std::erase(bodies_, &rb);
    // trackPose may have put another history under the same object; that entry isn't this body's
    // to remove.
    if (auto it = poses_.find(&rb.object()); it != poses_.end() && it->second == &rb.pose_)
        poses_.erase(it);
}

void PhysicsWorld::bodyReady(Rigidbody2D& body) {
    // Colliders below the body that sit elsewhere (made before the body, or static) join it.
    const Object& top = body.object();
    for (Collider2D* c : colliders_) {
        if (c->attached_ == &body || !c->isActiveAndEnabled()) continue;
        if (&c->object() != &top && !c->object().isChildOf(top)) continue;
        // Lying below this body isn't enough: resolveBody decides, and a collider that resolves to
        // the body it already has keeps its fixtures.
        if (c->resolveBody() != c->attached_) c->buildFixtures();
    }
    for (Joint2D* j : joints_)
        if (j->waiting_) j->build(false);
}

// Box2D calls this only for joints that go down with a body, not for those destroyed directly.
// Freeze joints are found by comparing pointers in the bodies.
void PhysicsWorld::jointDestroyedByBox2d(b2Joint* joint) {
    if (Joint2D* j = physics::jointOf(joint)) j->box2dJointGone();
    for (Rigidbody2D* rb : bodies_)
        if (rb->freezeJoint_ == joint) rb->freezeJoint_ = nullptr;
}

void PhysicsWorld::fixtureDestroyedByBox2d(b2Fixture* fixture) {
    // Box2D frees the fixture after this call, so a pointer left in the list would dangle.
    if (Collider2D* c = physics::colliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

void PhysicsWorld::addCollider(Collider2D& collider) {
    // No search for duplicates here, unlike the other lists: a collider has to be added once, or
    // each step handles it twice.
    colliders_.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

void PhysicsWorld::colliderGone(Collider2D& collider) {
    tracker_->colliderGone(collider);
}

void PhysicsWorld::addJoint(Joint2D& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end())
        joints_.push_back(&joint);
}

void PhysicsWorld::removeJoint(Joint2D& joint) {
    std::erase(joints_, &joint);
}

void PhysicsWorld::addEmitter(ParticleEmitter& emitter) {
    if (std::find(emitters_.begin(), emitters_.end(), &emitter) == emitters_.end())
        emitters_.push_back(&emitter);
}

void PhysicsWorld::removeEmitter(ParticleEmitter& emitter) {
    std::erase(emitters_, &emitter);
}

void PhysicsWorld::queueParticleHit(ParticleEmitter& emitter, Collider2D& collider) {
    // Holds references instead of pointers, since a callback for an earlier hit may destroy the
    // emitter's object or the collider before this one's turn.
    particleHits_.push_back({Ref<Object>(&emitter.object()), Ref<Collider2D>(&collider)});
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float dt) {
    // Written this way round, the test turns away NaN as well as zero and negative steps, and the
    // divisions by dt below depend on that.
    if (!(dt > 0)) return;
    lastDt_ = dt;
    // Bodies go first, so that colliders and joints are brought up to date against bodies already
    // at their new places.
    syncBodies(dt);
    syncColliders();
    syncJoints();
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    // Poses are written before any callback runs, so the code called sees objects where the step
    // left them.
    writeBack();
    checkJointBreaks(dt);
    tracker_->collect(*world_, kinematic_, settings_.layers);
    tracker_->deliver();
    stepParticles(dt);
    // Comes last, so that moves made by the callbacks are part of the recorded pose.
    recordTrackedPoses();
}

void PhysicsWorld::sortBodiesByDepth() {
    // Parents come before children, which writeBack needs: a parent written after its child would
    // drag the child away from its body. Bodies of equal depth keep their order.
    std::stable_sort(
        bodies_.begin(), bodies_.end(),
        [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    bodiesUnsorted_ = false;
}

void PhysicsWorld::syncBodies(float dt) {
    kinematic_.clear();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        // One walk up the chain gives both the version (did code move it?) and the depth.
        std::uint64_t version = 0;
        int depth = 0;
        for (const Object* o = &rb->object(); o; o = o->parent()) {
            // Has to add up to what chainVersion() returns, because writeBack stores that for the
            // comparison below; if they differed, every body would be placed anew at each step.
            version += o->transformVersion();
            ++depth;
        }
        if (depth != rb->depth_) {
            rb->depth_ = depth;
            bodiesUnsorted_ = true;
        }
        if (!b->IsEnabled()) continue;
        // A different version means that the object or one of its parents was changed since the
        // last step, so the object's pose wins over the body's.
        if (version != rb->pose_.version) rb->placeAtObject();
        if (b->GetType() == b2_kinematicBody) kinematic_.push_back(b);
        rb->stepStartVelocity_ = fromB2(b->GetLinearVelocity());
        if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
            // Both velocities are saved even when only one target is set, since writeBack restores
            // both.
            rb->velocityBeforeMove_ = fromB2(b->GetLinearVelocity());
            rb->angularBeforeMove_ = b->GetAngularVelocity();
            // Chooses the velocity that covers the gap in exactly one step: 0.5 units with dt 0.02
            // needs 25 units per second. This way the body sweeps along and pushes others instead
            // of jumping.
            if (rb->hasMoveTarget_)
                b->SetLinearVelocity(
                    toB2((rb->moveTarget_ - fromB2(b->GetPosition())) * (1.0f / dt)));
            // Box2D's angle is in radians and the target in degrees, so the difference is taken in
            // degrees and turned into radians per second.
            if (rb->hasRotateTarget_)
                b->SetAngularVelocity(deltaAngle(b->GetAngle() * kRadToDeg, rb->rotateTarget_) *
                                      kDegToRad / dt);
            // A target lasts one step; moveApplied_ tells writeBack to put the old velocities
            // back.
            rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
            rb->moveApplied_ = true;
        }
    }
    // Sorted only after the loop, which would skip or repeat bodies if the list changed order
    // under it.
    if (bodiesUnsorted_) sortBodiesByDepth();
}

void PhysicsWorld::syncColliders() {
    const bool refilterAll = layersChanged_;
    layersChanged_ = false;
    for (Collider2D* c : colliders_) {
        const int layer = c->object().layer();
        if (layer != c->filterLayer_ || refilterAll) {
            c->filterLayer_ = layer;
            // Box2D keeps its earlier decision for a pair already in contact until Refilter makes
            // it ask ShouldCollide again.
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        // A collider on its body's own object moves with the body; others follow their object.
        if (c->attached_ && &c->object() == &c->attached_->object()) continue;
        if (c->placeVersion() != c->version_) c->followObject();
    }
}

void PhysicsWorld::syncJoints() {
    // Goes by index, so the loop stays valid if building a joint changes the list.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* j = joints_[i];
        if (j->waiting_) j->build(false);
        if (j->joint_) j->beforeStep();
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        // The velocity was only a means to reach the target. Putting the old one back keeps a move
        // from leaving the body with that speed.
        if (rb->moveApplied_) {
            b->SetLinearVelocity(toB2(rb->velocityBeforeMove_));
            b->SetAngularVelocity(rb->angularBeforeMove_);
            rb->moveApplied_ = false;
        }
        const Vec2 p = fromB2(b->GetPosition());
        const float a = b->GetAngle();
        Object& o = rb->object();
        // Unmoved, with no ancestor written before it in this loop: nothing to write.
        const bool still = p == rb->pose_.currentPosition && a == rb->pose_.currentAngle;
        // Called for still bodies too, so the previous pose catches up with the current one and
        // drawing stops blending.
        rb->pose_.advance(p, a);
        // A body at rest must still be written when a parent moved, because its object was carried
        // along with that parent.
        if (still && (!o.parent() || o.chainVersion() == rb->pose_.version)) continue;
        // Box2D knows no z, so the object's present world z is passed through unchanged.
        o.setPosition(Vec3{p, worldZ(o)});
        o.setRotation(a * kRadToDeg);
    }
    // Only now: writing a parent moves its children's chains too.
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_) rb->pose_.version = rb->object().chainVersion();
}

void PhysicsWorld::checkJointBreaks(float dt) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* j = joints_[i];
        // An infinite break force marks a joint that can't break.
        if (!j->joint_ || !std::isfinite(j->breakForce_)) continue;
        // Box2D works in impulses and needs 1/dt to give a force, 50 for a step of 0.02. A force
        // equal to the limit still holds.
        if (j->joint_->GetReactionForce(1.0f / dt).Length() <= j->breakForce_) continue;
        j->destroyJoint();
        // Keeps syncJoints from building the joint again should the component still be listed at
        // the next step.
        j->waiting_ = false;
        engine_.destroy(j);
    }
}

void PhysicsWorld::stepParticles(float dt) {
    particleHits_.clear();
    // All emitters move before the first callback, so no callback can influence another emitter's
    // move in the same step.
    for (std::size_t i = 0; i < emitters_.size(); ++i) emitters_[i]->stepParticles(dt);
    // Callbacks mustn't queue hits, as growing the list would break this loop; emitters queue only
    // while being stepped above.
    for (const ParticleHit& h : particleHits_) {
        Object* emitterObject = h.emitterObject.get();
        Collider2D* c = h.collider.get();
        if (!emitterObject || !c) continue;
        // The collider's own object is told first, then the body's object if it is a different
        // one, so no object hears of one hit twice.
        Object* targets[2] = {&c->object(), nullptr};
        if (Rigidbody2D* rb = c->attachedRigidbody(); rb && &rb->object() != targets[0])
            targets[1] = &rb->object();
        for (Object* t : targets) {
            if (!t || !t->activeInHierarchy() || t->destroyed()) continue;
            const auto& comps = t->components();
            // The size is read again each round because a callback may add components.
            for (std::size_t k = 0; k < comps.size(); ++k) {
                Component* comp = comps[k].get();
                if (comp->destroyed()) continue;
                comp->onParticleCollision(*emitterObject);
                // A callback may switch off or destroy either side; the remaining components of
                // this object then hear nothing.
                if (!t->activeInHierarchy() || t->destroyed() || emitterObject->destroyed()) break;
            }
        }
    }
    particleHits_.clear();
}

void PhysicsWorld::recordTrackedPoses() {
    // i moves on only when the entry stays, since erasing shifts the next one into its place.
    for (std::size_t i = 0; i < tracked_.size();) {
        TrackedPose& t = *tracked_[i];
        Object* o = t.object.get();
        if (!o) {
            // The object is gone, so its old address serves as the key. The second test spares a
            // newer history stored under the same address.
            if (auto it = poses_.find(t.key); it != poses_.end() && it->second == &t.pose)
                poses_.erase(it);
            tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Angles are stored in radians, as in the bodies' histories, so drawing can treat both
        // alike.
        t.pose.advance(o->position().xy(), o->rotation() * kDegToRad);
        t.pose.version = o->chainVersion();
        ++i;
    }
}

// --- drawing between steps --------------------------------------------------------------------

float PhysicsWorld::interpolationAlpha() const {
    const GameClock& clock = engine_.clock();
    const double step = clock.fixedDeltaTime();
    // Without a fixed step there is nothing to blend, and 1 selects the newest pose. Otherwise it
    // is the share of a step passed since the last one: 0.015 s into a step of 0.02 s gives 0.75.
    if (step <= 0) return 1;
    return static_cast<float>(std::clamp((clock.time() - clock.fixedTime()) / step, 0.0, 1.0));
}

void PhysicsWorld::trackPose(Object& object) {
    for (const auto& t : tracked_)
        if (t->object.get() == &object) return;
    auto t = std::make_unique<TrackedPose>();
    t->object = &object;
    t->key = &object;
    t->pose.reset(object.position().xy(), object.rotation() * kDegToRad);
    t->pose.version = object.chainVersion();
    // Takes the place of any history already stored for this object, a body's included.
    poses_[&object] = &t->pose;
    tracked_.push_back(std::move(t));
}

void PhysicsWorld::untrackPose(Object& object) {
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
        if (tracked_[i]->object.get() != &object) continue;
        if (auto it = poses_.find(&object); it != poses_.end() && it->second == &tracked_[i]->pose)
            poses_.erase(it);
        tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

const physics::PoseHistory* PhysicsWorld::poseOf(const Object& object) const {
    auto it = poses_.find(&object);
    return it == poses_.end() ? nullptr : it->second;
}

Affine2 PhysicsWorld::interpolatedWorldMatrix(const Object& object) const {
    // The result without blending, returned when no object up the chain has a history or when the
    // pose is out of date.
    const Affine2 plain = object.worldMatrix();
    for (const Object* o = &object; o; o = o->parent()) {
        const physics::PoseHistory* h = poseOf(*o);
        if (!h) continue;
        if (o->destroyed() || h->version != o->chainVersion()) return plain;  // moved by code since
        const float t = interpolationAlpha();
        const Vec2 p = lerp(h->previousPosition, h->currentPosition, t);
        const float angle = lerp(h->previousAngle, h->currentAngle, t);
        const Affine2 now = physics::rigid(h->currentPosition, h->currentAngle * kRadToDeg);
        const Affine2 then = physics::rigid(p, angle * kRadToDeg);
        // Takes the matrix back into the space of the object with the history, then out again at
        // its blended pose. With that object going from x 0 to 1, t 0.25 and a child 2 to its
        // right, plain x 3 becomes 2 and then 2.25.
        return then * now.inverse() * plain;
    }
    return plain;
}

// --- queries ----------------------------------------------------------------------------------

void PhysicsWorld::query(const b2AABB& box, std::vector<Collider2D*>& out,
                         QueryFilter filter) const {
    struct Collect : b2QueryCallback {
        std::vector<Collider2D*>* out = nullptr;
        QueryFilter filter;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = physics::colliderOf(f);
            // A collider may have several fixtures, so it is looked up first to be listed once.
            // Box2D tests enlarged boxes here, so the results are only candidates and callers test
            // the exact shape.
            if (passes(c, filter) && std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return true;
        }
    } collect;
    collect.out = &out;
    collect.filter = filter;
    world_->QueryAABB(&collect, box);
}

void PhysicsWorld::sortTopmost(std::vector<Collider2D*>& list) const {
    // Solid colliders come before triggers, then lower z first, then the higher id. The id settles
    // equal depths, so the order doesn't depend on how Box2D walks its tree.
    std::stable_sort(list.begin(), list.end(), [](const Collider2D* a, const Collider2D* b) {
        if (a->isTrigger() != b->isTrigger()) return !a->isTrigger();
        const float za = worldZ(a->object()), zb = worldZ(b->object());
        if (za != zb) return za < zb;
        return a->colliderId() > b->colliderId();
    });
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                                   QueryFilter filter) const {
    out.clear();
    b2AABB box;
    // A tiny box finds the candidates around the point; overlapPoint then decides exactly.
    box.lowerBound = toB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = toB2(point) + b2Vec2(1e-4f, 1e-4f);
    query(box, out, filter);
    std::erase_if(out, [&](const Collider2D* c) { return !c->overlapPoint(point); });
    sortTopmost(out);
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, QueryFilter filter) const {
    std::vector<Collider2D*> all;
    overlapPointAll(point, all, filter);
    return all.empty() ? nullptr : all.front();
}

namespace {

bool shapeOverlaps(const Collider2D* c, const b2Shape& probe) {
    // Probes are already given in world coordinates, so only the collider's shape needs its body's
    // transform.
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    for (const b2Fixture* f : c->fixtures()) {
        const b2Shape* s = f->GetShape();
        // A chain shape has one child per edge, and Box2D tests a single child at a time.
        for (int i = 0; i < s->GetChildCount(); ++i)
            if (b2TestOverlap(&probe, 0, s, i, identity, f->GetBody()->GetTransform())) return true;
    }
    return false;
}

}  // namespace

void PhysicsWorld::overlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                 QueryFilter filter) const {
    out.clear();
    // Catches NaN too. The list has been emptied before, so callers don't see old results.
    if (!(radius > 0)) return;
    b2CircleShape probe;
    probe.m_p = toB2(center);
    probe.m_radius = radius;
    b2AABB box;
    box.lowerBound = toB2(center) - b2Vec2(radius, radius);
    box.upperBound = toB2(center) + b2Vec2(radius, radius);
    query(box, out, filter);
    std::erase_if(out, [&](const Collider2D* c) { return !shapeOverlaps(c, probe); });
    sortTopmost(out);
}

void PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees,
                              std::vector<Collider2D*>& out, QueryFilter filter) const {
    out.clear();
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // A side of 0.0002 or less finds nothing, as Box2D can't build a proper polygon that thin.
    // Negative sizes count as positive.
    if (!(hx > 1e-4f) || !(hy > 1e-4f)) return;
    b2PolygonShape probe;
    probe.SetAsBox(hx, hy, toB2(center), angleDegrees * kDegToRad);
    b2AABB box;
    b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    // Computed from the turned box, so the search area covers its corners at any angle.
    probe.ComputeAABB(&box, identity, 0);
    query(box, out, filter);
    std::erase_if(out, [&](const Collider2D* c) { return !shapeOverlaps(c, probe); });
    sortTopmost(out);
}

void PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                              std::vector<RaycastHit2D>& out, QueryFilter filter) const {
    out.clear();
    const Vec2 dir = direction.normalized();
    // Infinite and NaN lengths are cut to 1e6 to keep the end point finite. A negative length
    // becomes 0 below, which leaves only colliders that contain the origin.
    if (!std::isfinite(distance) || distance > 1e6f) distance = 1e6f;
    if (distance < 0) distance = 0;

    // Keeps one hit per collider, the nearest. If one fixture reports 0.6 and another 0.3 over a
    // distance of 10, the entry ends up with fraction 0.3 and distance 3.
    auto addHit = [&](Collider2D* c, Vec2 point, Vec2 normal, float fraction) {
        for (RaycastHit2D& h : out)
            if (h.collider == c) {
                if (fraction < h.fraction)
                    h = {c, c->attachedRigidbody(), point, normal, fraction * distance, fraction};
                return;
            }
        out.push_back({c, c->attachedRigidbody(), point, normal, fraction * distance, fraction});
    };

    // Box2D's ray misses a shape that contains its start: those are hits at the origin.
    {
        b2AABB box;
        box.lowerBound = toB2(origin) - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = toB2(origin) + b2Vec2(1e-4f, 1e-4f);
        // query appends without clearing, so the shared buffer has to be emptied first.
        scratch_.clear();
        query(box, scratch_, filter);
        // There is no surface point inside a shape, so the normal is set against the ray and the
        // fraction to 0, which puts these hits first.
        for (Collider2D* c : scratch_)
            if (c->overlapPoint(origin)) addHit(c, origin, -dir, 0);
    }
    const b2Vec2 from = toB2(origin), to = toB2(origin + dir * distance);
    // Box2D's tree asserts on a ray without length (a move too small to show in floats).
    if (distance > 0 && dir.lengthSquared() > 0.5f && (to - from).LengthSquared() > 0) {
        struct Ray : b2RayCastCallback {
            QueryFilter filter;
            decltype(addHit)* add = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                                float fraction) override {
                Collider2D* c = physics::colliderOf(f);
                // For Box2D, -1 means to carry on as if this fixture weren't there.
                if (!passes(c, filter)) return -1;
                (*add)(c, fromB2(p), fromB2(n), fraction);
                return 1;  // go on: every hit is wanted
            }
        } ray;
        ray.filter = filter;
        ray.add = &addHit;
        world_->RayCast(&ray, from, to);
    }
    // Box2D reports fixtures in no particular order, while raycast and the emitters rely on the
    // nearest coming first.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction;
    });
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   QueryFilter filter) const {
    std::vector<RaycastHit2D> out;
    raycastAll(origin, direction, distance, out, filter);
    return out;
}

bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit,
                           QueryFilter filter) const {
    std::vector<RaycastHit2D> all;
    raycastAll(origin, direction, distance, all, filter);
    // On a miss, hit keeps whatever the caller had in it.
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace platform
