// A particle emitter: small round particles (water, dust, sparks) shot from the object, moved
// every physics step and drawn as circles. Particles are points, not bodies: with `collisions`
// on, each step's move is a ray against the colliders (of `collisionLayers`), and a particle
// that hits one calls onParticleCollision(emitter's object) on the components of the hit
// collider's object (and of its rigid body's object when that is another one), after all
// emitters moved. Then it dies or bounces (`onHit`). Colliders of the emitter's own object and
// own rigid body are never hit.
//
// Units: world units, seconds, degrees. Random choices come from the engine's seeded source,
// so headless runs repeat. Cost: one ray per live particle per step with collisions; the list
// is bounded by maxParticles and never grows past it.
//
// Playing: play() starts emitting (at `rate` per second while `emissionEnabled`); stop() stops
// emitting and lets the live particles finish; a non-looping emitter stops after `duration`.
// Switching the object off clears every particle; switching it on plays again when
// playOnEnable is set. Without a physics module the emitter logs once and does nothing.
//
// Drawing: each particle is a circle of its size and colour (start to end over its life) at
// its place between the last two physics steps. Particles live in world space; the renderer
// still moves an emitter's items with the emitter object's own in-between pose, which only
// shows (by a fraction of a step) on an emitter that moves.
#pragma once

#include <cstdint>
#include <vector>

#include "Drawable.h"
#include "FieldCodec.h"
#include "Math.h"
#include "PhysicsWorld.h"

namespace platform {

enum class ParticleHitResponse : std::uint8_t { Die, Bounce };
WHEELWISE_ENUM_NAMES(ParticleHitResponse, {"Die", ParticleHitResponse::Die},
                     {"Bounce", ParticleHitResponse::Bounce})

class ParticleEmitter : public Drawable {
public:
    // --- settings (scene data; read every step, so they can be changed at any time) ----------
    bool playOnEnable = true;
    bool looping = true;
    float duration = 5;  // seconds of emission of a non-looping emitter
    bool emissionEnabled = true;
    float rate = 10;                         // particles per second
    int maxParticles = 200;                  // 0..10000
    float lifetimeMin = 1, lifetimeMax = 1;  // seconds
    float speedMin = 5, speedMax = 5;        // units per second
    float direction = 0;    // degrees in the object's space: 0 along its x axis, 90 up
    float spread = 0;       // degrees: the whole width of the cone of directions
    float spawnRadius = 0;  // particles start anywhere within this distance of the object
    // Particles start anywhere in a box of this size (world units) centred on the object and
    // turned with it, instead of within spawnRadius; [0, 0]: no box. Rain and snow over the
    // width of a view.
    Vec2 spawnBox{0, 0};
    // Seconds of a particle's motion drawn as a streak behind it (a line along its velocity,
    // as wide as its size): rain. 0: a round dot.
    float streak = 0;
    float gravityScale = 1;                  // of the world's gravity
    float damping = 0;                       // slows particles down, per second
    float startSize = 0.1f, endSize = 0.1f;  // diameter in world units, over a particle's life
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool collisions = false;
    std::vector<int> collisionLayers;  // the layers particles hit; empty: all
    bool collideWithTriggers = false;
    ParticleHitResponse onHit = ParticleHitResponse::Die;
    float bounciness = 0.5f;  // share of the speed into the surface kept by a bounce

    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Stops emitting and removes every particle at once.
    void stopAndClear();
    [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
    // Shoots `count` particles at once (playing or not, within maxParticles).
    void burst(int count);
    void clear() { particles_.clear(); }
    [[nodiscard]] int particleCount() const noexcept { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vec2 position{}, previous{}, velocity{};
        float age = 0, lifetime = 1;
    };
    [[nodiscard]] const std::vector<Particle>& particles() const noexcept { return particles_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // A circle (or a streak) for each particle (see Drawing above).
    void draw(DrawList& out) override;

    // --- engine side -------------------------------------------------------------------------
    void stepParticles(float dt);
    void worldGone() noexcept { world_ = nullptr; }

private:
    void spawn();
    [[nodiscard]] std::uint32_t layerMask() const;
    [[nodiscard]] bool ignored(const Collider2D* c, const Rigidbody2D* ownBody) const;

    PhysicsWorld* world_ = nullptr;
    std::vector<Particle> particles_;
    std::vector<RaycastHit2D> hits_;
    float toEmit_ = 0;
    float playTime_ = 0;
    bool playing_ = false;
    bool registered_ = false;
    bool warnedNoWorld_ = false;
};

}  // namespace platform
