/*
 * Emits, moves and draws point particles for one object. Emission, timed by stepParticles or asked
 * for through burst, goes through spawn, which enforces the particle cap and picks random start
 * values. stepParticles then ages and moves the whole list, casting a ray per particle when
 * collisions are on, and hands hits to the physics world, which delivers them later. draw only
 * reads that list, blending each particle's last two positions. The emitter has to be registered
 * with the world in onEnable to be stepped, and onDisable undoes that and empties the list.
 */
#include "ParticleEmitter.h"

#include <algorithm>

#include "Collider2D.h"
#include "ComponentRegistry.h"
#include "Engine.h"
#include "Log.h"
#include "Object.h"
#include "Rigidbody2D.h"

namespace platform {

// The strings are the names used from outside, separate from the C++ members: a member can be
// renamed freely, a string not without breaking data that refers to it.
WHEELWISE_REGISTER(ParticleEmitter) {
    describeDrawable(f);
    f.field("playOnEnable", &ParticleEmitter::playOnEnable);
    f.field("looping", &ParticleEmitter::looping);
    f.field("duration", &ParticleEmitter::duration);
    f.field("emissionEnabled", &ParticleEmitter::emissionEnabled);
    f.field("rate", &ParticleEmitter::rate);
    f.field("maxParticles", &ParticleEmitter::maxParticles);
    f.field("lifetimeMin", &ParticleEmitter::lifetimeMin);
    f.field("lifetimeMax", &ParticleEmitter::lifetimeMax);
    f.field("speedMin", &ParticleEmitter::speedMin);
    f.field("speedMax", &ParticleEmitter::speedMax);
    f.field("direction", &ParticleEmitter::direction);
    f.field("spread", &ParticleEmitter::spread);
    f.field("spawnRadius", &ParticleEmitter::spawnRadius);
    f.field("spawnBox", &ParticleEmitter::spawnBox);
    f.field("streak", &ParticleEmitter::streak);
    f.field("gravityScale", &ParticleEmitter::gravityScale);
    f.field("damping", &ParticleEmitter::damping);
    f.field("startSize", &ParticleEmitter::startSize);
    f.field("endSize", &ParticleEmitter::endSize);
    f.field("startColor", &ParticleEmitter::startColor);
    f.field("endColor", &ParticleEmitter::endColor);
    f.field("collisions", &ParticleEmitter::collisions);
    f.field("collisionLayers", &ParticleEmitter::collisionLayers);
    f.field("collideWithTriggers", &ParticleEmitter::collideWithTriggers);
    f.field("onHit", &ParticleEmitter::onHit);
    f.field("bounciness", &ParticleEmitter::bounciness);
    f.op("Play", &ParticleEmitter::play);
    f.op("Stop", &ParticleEmitter::stop);
    f.op("StopAndClear", &ParticleEmitter::stopAndClear);
    f.op("Burst", &ParticleEmitter::burst);
}

namespace {
constexpr int kParticleLimit = 10000;
}  // namespace

// Restarts the duration count even when already playing. Live particles and the fraction waiting
// in toEmit_ are kept.
void ParticleEmitter::play() {
    playing_ = true;
    playTime_ = 0;
}

void ParticleEmitter::stop() {
    playing_ = false;
}

void ParticleEmitter::stopAndClear() {
    playing_ = false;
    particles_.clear();
}

// Ignores playing_ and emissionEnabled. Once the cap is reached spawn returns early, so a count
// that is too large adds only what fits.
void ParticleEmitter::burst(int count) {
    if (!world_ || !isActiveAndEnabled()) return;
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleEmitter::onEnable() {
    // The pointer is kept while disabled and looked up again only after worldGone has cleared it.
    if (!world_) world_ = engine().module<PhysicsWorld>();
    if (!world_) {
        if (!warnedNoWorld_) {
            Log::warning("ParticleEmitter on '" + object().path() +
                         "': no physics module, no particles");
            warnedNoWorld_ = true;
        }
        return;
    }
    world_->addEmitter(*this);
    registered_ = true;
    if (playOnEnable) play();
}

// May run twice, since onDestroy calls it again: registered_ keeps the second call from
// unregistering once more. Clearing toEmit_ stops an old fraction from counting towards the next
// enabling.
void ParticleEmitter::onDisable() {
    if (registered_ && world_) world_->removeEmitter(*this);
    registered_ = false;
    playing_ = false;
    particles_.clear();
    toEmit_ = 0;
}

void ParticleEmitter::onDestroy() {
    onDisable();
}

void ParticleEmitter::spawn() {
    const int cap = std::clamp(maxParticles, 0, kParticleLimit);
    if (static_cast<int>(particles_.size()) >= cap) return;
    // Reserving the whole cap at once means push_back doesn't reallocate until maxParticles is
    // raised.
    if (particles_.capacity() < static_cast<std::size_t>(cap))
        particles_.reserve(static_cast<std::size_t>(cap));
    Engine& e = engine();
    Particle p;
    p.position = object().position().xy();
    // One positive side is enough to choose the box over the radius. The other side then counts as
    // 0, which gives a line.
    if (spawnBox.x > 0 || spawnBox.y > 0) {
        const Vec2 local{e.randomRange(-0.5f, 0.5f) * std::max(spawnBox.x, 0.0f),
                         e.randomRange(-0.5f, 0.5f) * std::max(spawnBox.y, 0.0f)};
        p.position += rotate(local, object().rotation());
    } else if (spawnRadius > 0) {
        // The square root spreads particles evenly over the disc. A random 0.25 gives half the
        // radius, the circle that holds a quarter of the area; without the root they would crowd
        // at the centre.
        const float r = spawnRadius * std::sqrt(e.randomValue());
        p.position += rotate({r, 0}, e.randomRange(0.0f, 360.0f));
    }
    // Gives a new particle a valid earlier place, so drawing before its first step doesn't blend
    // from the world's origin.
    p.previous = p.position;
    // A spread of 30 turns the shot by -15 to 15 degrees around direction.
    const float half = std::fabs(spread) * 0.5f;
    const float angle = object().rotation() + direction + e.randomRange(-half, half);
    const float speed = e.randomRange(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    p.velocity = rotate({speed, 0}, angle);
    // The lower bound keeps the division by lifetime in draw away from zero.
    p.lifetime = std::max(1e-3f, e.randomRange(std::min(lifetimeMin, lifetimeMax),
                                               std::max(lifetimeMin, lifetimeMax)));
    particles_.push_back(p);
}

std::uint32_t ParticleEmitter::layerMask() const {
    if (collisionLayers.empty()) return kAllLayers;
    std::uint32_t m = 0;
    for (int l : collisionLayers) m |= layerBit(l);
    return m;
}

bool ParticleEmitter::ignored(const Collider2D* c, const Rigidbody2D* ownBody) const {
    // Without the null test on ownBody, an emitter that has no body would ignore every collider
    // that has none either.
    return &c->object() == &object() || (ownBody && c->attachedRigidbody() == ownBody);
}

void ParticleEmitter::stepParticles(float dt) {
    if (!world_ || !isActiveAndEnabled()) return;
    if (playing_) {
        playTime_ += dt;
        // The step that passes duration emits nothing; live particles are still moved below.
        if (!looping && playTime_ > duration) {
            playing_ = false;
        } else if (emissionEnabled && rate > 0) {
            // Carries the fraction over between steps: a rate of 80 with a step of 1/32 s adds
            // 2.5, so two spawn now and three next time. Emission refused at the cap is still
            // subtracted, so no backlog builds up.
            toEmit_ += rate * dt;
            while (toEmit_ >= 1) {
                toEmit_ -= 1;
                spawn();
            }
        }
    }
    const Vec2 g = world_->gravity() * gravityScale;
    // Dividing instead of subtracting can't reverse the velocity, however large the step: damping
    // 10 with dt 0.1 gives a factor of 0.5.
    const float slow = damping > 0 ? 1.0f / (1.0f + damping * dt) : 1.0f;
    QueryFilter filter;
    filter.layerMask = layerMask();
    filter.includeTriggers = collideWithTriggers;
    const Rigidbody2D* ownBody =
        collisions ? object().getComponentInParent<Rigidbody2D>() : nullptr;

    // Survivors are packed to the front in their old order. out never exceeds i, so a write can't
    // overtake the particle being read.
    std::size_t out = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.previous = p.position;
        p.velocity = (p.velocity + g * dt) * slow;
        const Vec2 move = p.velocity * dt;
        const RaycastHit2D* hit = nullptr;
        if (collisions) {
            world_->raycastAll(p.position, move, move.length(), hits_, filter);
            // Hits come sorted from near to far, so the first one not ignored is the one that
            // counts.
            for (const RaycastHit2D& h : hits_)
                if (!ignored(h.collider, ownBody)) {
                    hit = &h;
                    break;
                }
        }
        if (!hit) {
            p.position += move;
            particles_[out++] = p;
            continue;
        }
        // Only queued here: the callbacks run after all emitters have moved, so they can't change
        // particles_ during this loop.
        world_->queueParticleHit(*this, *hit->collider);
        if (onHit == ParticleHitResponse::Die) continue;
        // Negative when moving into the surface. Velocity (3, -4) on normal (0, 1) with bounciness
        // 0.5 gives -4, and taking away 1.5 times -4 along the normal leaves (3, 2).
        const float into = Vec2::dot(p.velocity, hit->normal);
        if (into < 0)
            p.velocity -= hit->normal * ((1.0f + std::clamp(bounciness, 0.0f, 1.0f)) * into);
        // Set slightly off the surface so that the next ray doesn't start on it. The rest of this
        // step's move is dropped.
        p.position = hit->point + hit->normal * 0.01f;
        particles_[out++] = p;
    }
    particles_.resize(out);
}

void ParticleEmitter::draw(DrawList& out) {
    const float t = world_ ? world_->interpolationAlpha() : 1.0f;
    for (const Particle& p : particles_) {
        const float life = clamp01(p.age / p.lifetime);
        const float size = lerp(startSize, endSize, life);
        if (size <= 0) continue;
        const Vec2 at = lerp(p.previous, p.position, t);
        const Color tone = lerp(startColor, endColor, life);
        if (streak > 0) {
            out.polyline({at - p.velocity * streak, at}, tone, size);
        } else {
            out.circle(at, size * 0.5f, tone);
        }
    }
}

}  // namespace platform
