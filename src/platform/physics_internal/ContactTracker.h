// Which pairs of colliders touch, step after step, and the notifications that follow from the
// changes. Box2D's own begin / end callbacks are not used: they come while the world is locked,
// they follow fixtures (which are made anew when a collider is switched off and on, or its
// shape changes) and they never come for kinematic-against-static triggers. Instead, after
// each step the touching pairs are read from the world's contact list (plus an overlap pass for
// the pairs Box2D has no contacts for), keyed by stable collider ids, sorted, and compared with
// the step before. Internal to the physics module.
#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

#include "platform/Collision2D.h"
#include "platform/Handle.h"

class b2World;
class b2Body;

namespace platform {
class Collider2D;
class Rigidbody2D;
class LayerMatrix;
}  // namespace platform

namespace platform::physics {

struct PairRecord {
    std::uint64_t key = 0;    // (lower collider id << 32) | higher id
    Collider2D* a = nullptr;  // the collider with the lower id
    Collider2D* b = nullptr;
    bool trigger = false;
    bool dead = false;      // a side was destroyed, or merged into another record
    std::uint8_t told = 0;  // bit 0: a's side heard enter; bit 1: b's side
    std::uint8_t pointCount = 0;
    b2Vec2 normal{0, 0};  // from a into b
    b2Vec2 points[Collision2D::kMaxContacts]{};
    float separations[Collision2D::kMaxContacts]{};
    float normalImpulses[Collision2D::kMaxContacts]{};
    float tangentImpulses[Collision2D::kMaxContacts]{};
    b2Vec2 velocityA{0, 0}, velocityB{0, 0};  // at the start of the step
    Ref<Rigidbody2D> bodyA, bodyB;            // the sides' bodies when the pair was read
};

class ContactTracker {
public:
    // Reads the touching pairs after a step. `kinematic` lists the enabled kinematic bodies.
    void collect(b2World& world, const std::vector<b2Body*>& kinematic, const LayerMatrix& layers);
    // Delivers enter / stay / exit against the previous step, then keeps this step's pairs.
    void deliver();
    // The collider is going: the other side of each of its pairs hears exit now.
    void colliderGone(Collider2D& collider);
    [[nodiscard]] int pairCount() const noexcept { return static_cast<int>(previousKeys_.size()); }

private:
    struct KeyIndex {
        std::uint64_t key;
        std::uint32_t index;
    };
    enum class Moment : std::uint8_t { Enter, Stay, Exit };

    PairRecord& add(Collider2D* x, Collider2D* y, bool& swapped);
    void sortAndMerge();
    void deliverSide(PairRecord& r, int side, Moment m);
    void endPair(PairRecord& r, const Collider2D* gone);
    friend struct OverlapQuery;
    void overlapPass(b2World& world, const std::vector<b2Body*>& kinematic,
                     const LayerMatrix& layers);

    std::vector<PairRecord> previous_, current_;
    std::vector<KeyIndex> previousKeys_, currentKeys_;  // sorted by key, live records only
    // This step's changes, as indices: into current_ for enter and stay, previous_ for exit.
    std::vector<std::uint32_t> enters_, stays_, exits_;
    bool delivering_ = false;
};

}  // namespace platform::physics
