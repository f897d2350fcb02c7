// The physics module: one Box2D world for the scene, stepped once per physics step, and the
// queries the game asks of it. Units are world units (metres to Box2D), seconds, degrees.
//
// Each physics step, after every component's fixedUpdate:
//   1. objects that code moved (or whose ancestors moved) since the last step have their bodies
//      placed there (a teleport); kinematic movePosition / moveRotation become velocities;
//   2. the world steps (8 velocity and 3 position iterations unless the settings say otherwise);
//   3. body poses are written back to their objects (parents before children);
//   4. contact notifications are delivered, in this order: trigger enter / stay / exit, then
//      collision enter / stay / exit (see "Notifications" below);
//   5. particle emitters move their particles and report their hits (onParticleCollision).
//
// Notifications. A pair of colliders is "touching" after a step when Box2D has a touching
// contact between them or, for pairs Box2D never makes contacts for (kinematic or static against
// kinematic, at least one a trigger), when their shapes overlap. Touching sets are compared from
// one step to the next by stable collider ids, so a collider or object switched off and on again
// within one callback sees neither exit nor enter. Enter and stay go to every component (enabled
// or not, but not destroyed) of the collider's object and of its rigid body's object when that
// is another one, on both sides of the pair; "stay" comes every step. Exit comes once:
//   - at the next step, when the pair stopped touching, a collider was disabled or its object
//     switched off (the switched-off side hears nothing);
//   - during the collider's destruction at the end of the frame, to the other side, when a
//     collider (or its object) is destroyed before the next step.
// A destroyed or inactive object gets nothing further. A side only hears stay and exit after it
// heard enter.
//
// Rules: everything here is main-thread only and must not be called from inside Box2D
// callbacks (the engine never runs game code while the world is locked). Queries cost a
// broad-phase search each; raycasts cost one more per shape they cross.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "EngineModule.h"
#include "Handle.h"
#include "LayerMatrix.h"
#include "Math.h"
#include "Transform.h"

class b2World;
class b2Body;
class b2Joint;
class b2Fixture;
struct b2AABB;

namespace platform {

class Engine;
class Object;
class ProjectSettings;
class Collider2D;
class Rigidbody2D;
class Joint2D;
class ParticleEmitter;

namespace physics {
class ContactTracker;
class WorldCallbacks;
struct PoseHistory;
}  // namespace physics

// The "physics" section of content/project.json:
//   {"gravity": [0, -9.81], "velocityIterations": 8, "positionIterations": 3,
//    "allowSleep": true, "layerCollisions": {"11": {"13": false}}}
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool allowSleep = true;
    LayerMatrix layers;

    // Missing keys keep their defaults; bad values are skipped with a line in `problems`.
    [[nodiscard]] static PhysicsSettings fromProject(const ProjectSettings& project,
                                                     std::vector<std::string>& problems);
};

// Which colliders a query may return.
struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;  // layerBit(n) | ...
    bool includeTriggers = true;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // nullptr for a collider without a rigid body
    Vec2 point{};                      // world
    Vec2 normal{};                     // the surface normal; minus the direction for a start inside
    float distance = 0;                // from the origin, world units
    float fraction = 0;                // distance / the ray's length (0 when it starts inside)
};

class PhysicsWorld : public EngineModule {
public:
    // Reads the project's "physics" section (problems are logged as warnings).
    PhysicsWorld(Engine& engine, const ProjectSettings& project);
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] Engine& engine() const noexcept { return engine_; }
    [[nodiscard]] const PhysicsSettings& settings() const noexcept { return settings_; }
    [[nodiscard]] Vec2 gravity() const noexcept { return settings_.gravity; }
    void setGravity(Vec2 g);
    [[nodiscard]] const LayerMatrix& layers() const noexcept { return settings_.layers; }
    // Changes one pair of the matrix; existing contacts are filtered again at the next step.
    void setLayerCollision(int a, int b, bool collide);

    // --- queries ----------------------------------------------------------------------------
    // The topmost collider containing the point: solid colliders before triggers (trigger
    // areas are invisible), then the one whose object is nearest the camera (lowest world z),
    // then the one made last.
    // Edge colliders contain no points. nullptr when there is none.
    [[nodiscard]] Collider2D* overlapPoint(Vec2 point, QueryFilter filter = {}) const;
    // Every collider containing the point, topmost first (as above). Clears `out` first.
    void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out, QueryFilter filter = {}) const;
    // Colliders overlapping a circle / a box (size in world units, rotated by degrees), each once,
    // topmost first.
    void overlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                       QueryFilter filter = {}) const;
    void overlapBox(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& out,
                    QueryFilter filter = {}) const;
    // Every collider the ray from `origin` along `direction` meets within `distance`, nearest
    // first, each collider once (at its nearest hit). Colliders that contain the origin are
    // reported too, at distance 0 with the normal against the ray. A distance of 0 (or a zero
    // direction) asks only for the colliders at the origin; an infinite one means 1e6 units.
    [[nodiscard]] std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                       QueryFilter filter = {}) const;
    // The same into a caller's list (cleared first): no allocation once it has grown.
    void raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                    QueryFilter filter = {}) const;
    // The nearest hit only (including a collider containing the origin). False when none.
    bool raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit,
                 QueryFilter filter = {}) const;

    // --- drawing between physics steps -------------------------------------------------------
    // How far the clock is between the last physics step and the next one, 0..1. Drawing
    // bodies at lerp(previous pose, current pose, alpha) keeps motion smooth at any display rate.
    [[nodiscard]] float interpolationAlpha() const;
    // An object's world matrix as it should be drawn now: the matrix of the nearest rigid body
    // (itself or an ancestor) or tracked object moved to its interpolated pose; the plain world
    // matrix when there is none, or when code moved it after the last step.
    [[nodiscard]] Affine2 interpolatedWorldMatrix(const Object& object) const;
    // Records an object's pose after every physics step so it draws interpolated too (for
    // things moved in fixedUpdate without a body, like the camera). Ends with the object.
    void trackPose(Object& object);
    void untrackPose(Object& object);

    // --- counts (tests, diagnostics) -------------------------------------------------------
    [[nodiscard]] int bodyCount() const noexcept;
    [[nodiscard]] int touchingPairCount() const noexcept;

    // --- the frame ------------------------------------------------------------------------
    void physicsStep(float dt) override;

    // --- engine side: used by the physics components --------------------------------------
    [[nodiscard]] b2World& box2d() noexcept { return *world_; }
    [[nodiscard]] b2Body* groundBody() noexcept { return ground_; }
    [[nodiscard]] std::uint32_t newColliderId() noexcept { return ++lastColliderId_; }
    void addBody(Rigidbody2D& body);
    // The body's b2Body is about to go: joints and colliders on it let go first.
    void removeBody(Rigidbody2D& body);
    // A body's b2Body now exists (or is back): colliders below it move onto it, joints waiting
    // for it are built.
    void bodyReady(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    // A collider is being destroyed: the other side of each of its pairs hears exit now.
    void colliderGone(Collider2D& collider);
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);
    void addEmitter(ParticleEmitter& emitter);
    void removeEmitter(ParticleEmitter& emitter);
    // A particle of `emitter` hit `collider` this step (delivered after every emitter moved).
    void queueParticleHit(ParticleEmitter& emitter, Collider2D& collider);
    [[nodiscard]] float stepLength() const noexcept { return lastDt_; }

private:
    friend class physics::WorldCallbacks;
    struct TrackedPose;
    struct ParticleHit {
        Ref<Object> emitterObject;
        Ref<Collider2D> collider;
    };

    void jointDestroyedByBox2d(b2Joint* joint);
    void fixtureDestroyedByBox2d(b2Fixture* fixture);
    void syncBodies(float dt);
    void syncColliders();
    void syncJoints();
    void writeBack();
    void checkJointBreaks(float dt);
    void stepParticles(float dt);
    void recordTrackedPoses();
    void sortBodiesByDepth();
    [[nodiscard]] const physics::PoseHistory* poseOf(const Object& object) const;
    void query(const b2AABB& box, std::vector<Collider2D*>& out, QueryFilter filter) const;
    void sortTopmost(std::vector<Collider2D*>& list) const;

    Engine& engine_;
    PhysicsSettings settings_;
    std::unique_ptr<physics::WorldCallbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::unique_ptr<physics::ContactTracker> tracker_;

    std::vector<Rigidbody2D*> bodies_;  // parents before children
    bool bodiesUnsorted_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<b2Body*> kinematic_;            // refilled every step
    mutable std::vector<Collider2D*> scratch_;  // raycasts' start-inside search
    std::vector<ParticleHit> particleHits_;
    std::vector<std::unique_ptr<TrackedPose>> tracked_;
    std::unordered_map<const Object*, const physics::PoseHistory*> poses_;
    std::uint32_t lastColliderId_ = 0;
    float lastDt_ = 0;
    bool layersChanged_ = false;
};

}  // namespace platform
