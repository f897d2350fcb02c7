/*
 * Turns the state of the Box2D world after a step into enter, stay and exit calls on components.
 * collect() gathers touching pairs from the contact list and from overlap queries, then sorts them
 * and folds duplicates into one record per pair of colliders. deliver() compares that sorted list
 * with the one from the step before, notifies both sides, and keeps the new list for the next
 * comparison, so each collect() is to be followed by a deliver(). The told bits remember which
 * side has heard enter, and the dead flag silences a record, also when colliderGone() is called
 * from inside a notification.
 */
#include "ContactTracker.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "Convert.h"
#include "UserData.h"
#include "platform/Collider2D.h"
#include "platform/LayerMatrix.h"
#include "platform/Object.h"
#include "platform/Rigidbody2D.h"

namespace platform::physics {

namespace {

bool usable(const Collider2D* c) {
    return c && c->isActiveAndEnabled();
}

// A collider without a body counts as standing still.
b2Vec2 startVelocity(const Collider2D* c) {
    const Rigidbody2D* rb = c->attachedRigidbody();
    return rb ? toB2(rb->stepStartVelocity()) : b2Vec2(0, 0);
}

// Calls fn on every component of a live object, stopping if the object goes off meanwhile.
template <class Fn>
void notifyObject(Object& o, Fn&& fn) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    const auto& comps = o.components();
    // Goes by index and reads the size anew each time, because a handler may add components and so
    // move the list's storage.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // An earlier handler in this loop may have destroyed a later component.
        if (c->destroyed()) continue;
        fn(*c);
        if (!o.activeInHierarchy() || o.destroyed()) return;
    }
}

}  // namespace

// Finds the shapes overlapping one kinematic fixture that Box2D makes no contact for.
struct OverlapQuery : b2QueryCallback {
    ContactTracker* tracker = nullptr;
    const LayerMatrix* layers = nullptr;
    b2Fixture* fixture = nullptr;
    Collider2D* collider = nullptr;
    int child = 0;
    b2AABB box{};                     // of the queried child
    std::vector<b2Fixture*> handled;  // this query's fixtures already tested

    // Every path returns true, since false would make Box2D end the query before the remaining
    // fixtures are seen.
    bool ReportFixture(b2Fixture* g) override {
        b2Body* own = fixture->GetBody();
        b2Body* gb = g->GetBody();
        if (gb == own || gb->GetType() == b2_dynamicBody) return true;  // Box2D's own contacts
        // Two solid shapes on bodies that are not dynamic produce no notification; at least one
        // has to be a sensor, which is why the record made below is always a trigger.
        if (!fixture->IsSensor() && !g->IsSensor()) return true;
        Collider2D* cg = colliderOf(g);
        if (cg == collider || !usable(cg)) return true;
        // An AABB query applies no collision filtering of its own, so the layers have to be
        // checked here.
        if (!layers->collides(collider->filterLayer(), cg->filterLayer())) return true;
        // Box2D reports a chain once for every one of its links in the box: test it once, and
        // only the links whose own box meets the query's (shapes that overlap have boxes that
        // do), not a long ground's every link each time.
        if (std::find(handled.begin(), handled.end(), g) != handled.end()) return true;
        handled.push_back(g);
        const b2Shape* sa = fixture->GetShape();
        const b2Shape* sb = g->GetShape();
        for (int j = 0; j < sb->GetChildCount(); ++j) {
            b2AABB link;
            sb->ComputeAABB(&link, gb->GetTransform(), j);
            if (!b2TestOverlap(link, box)) continue;
            if (b2TestOverlap(sa, child, sb, j, own->GetTransform(), gb->GetTransform())) {
                bool swapped = false;
                // Two kinematic bodies each find the other in their own query, so the same pair
                // may be added twice; sortAndMerge() folds the copies.
                PairRecord& r = tracker->add(collider, cg, swapped);
                r.trigger = true;
                break;
            }
        }
        return true;
    }
};

// Orders the two colliders by id, so a pair gets the same key whichever way round it is found: ids
// 7 and 3 give a = 3, b = 7 and key (3 << 32) | 7, with swapped true. The returned reference holds
// only until the next add(), which may move current_.
PairRecord& ContactTracker::add(Collider2D* x, Collider2D* y, bool& swapped) {
    swapped = x->colliderId() > y->colliderId();
    Collider2D* a = swapped ? y : x;
    Collider2D* b = swapped ? x : y;
    PairRecord& r = current_.emplace_back();
    r.key = (static_cast<std::uint64_t>(a->colliderId()) << 32) | b->colliderId();
    r.a = a;
    r.b = b;
    r.velocityA = startVelocity(a);
    r.velocityB = startVelocity(b);
    r.bodyA = a->attachedRigidbody();
    r.bodyB = b->attachedRigidbody();
    return r;
}

void ContactTracker::collect(b2World& world, const std::vector<b2Body*>& kinematic,
                             const LayerMatrix& layers) {
    current_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The contact list also holds pairs whose bounding boxes meet while the shapes themselves
        // do not touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* ca = colliderOf(fa);
        Collider2D* cb = colliderOf(fb);
        if (ca == cb || !usable(ca) || !usable(cb)) continue;
        bool swapped = false;
        PairRecord& r = add(ca, cb, swapped);
        r.trigger = fa->IsSensor() || fb->IsSensor();
        // Sensor contacts have no manifold in Box2D, so there are no points or impulses to copy.
        if (r.trigger) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // The world manifold has the positions and separations, the local one the impulses; both
        // use the same point index.
        const b2Manifold* m = c->GetManifold();
        // Box2D's normal points from fixture A to fixture B; ours from record a to b.
        r.normal = swapped ? -wm.normal : wm.normal;
        const int n = std::min(m->pointCount, static_cast<int32>(Collision2D::kMaxContacts));
        for (int i = 0; i < n; ++i) {
            r.points[i] = wm.points[i];
            r.separations[i] = wm.separations[i];
            r.normalImpulses[i] = m->points[i].normalImpulse;
            r.tangentImpulses[i] = m->points[i].tangentImpulse;
        }
        r.pointCount = static_cast<std::uint8_t>(n);
    }
    // This must come before the merge, so that pairs found by the queries are sorted and folded
    // together with the contacts.
    overlapPass(world, kinematic, layers);
    sortAndMerge();
}

void ContactTracker::overlapPass(b2World& world, const std::vector<b2Body*>& kinematic,
                                 const LayerMatrix& layers) {
    OverlapQuery q;
    q.tracker = this;
    q.layers = &layers;
    for (b2Body* body : kinematic) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* cf = colliderOf(f);
            if (!usable(cf)) continue;
            q.fixture = f;
            q.collider = cf;
            const b2Shape* s = f->GetShape();
            for (int i = 0; i < s->GetChildCount(); ++i) {
                s->ComputeAABB(&q.box, body->GetTransform(), i);
                q.child = i;
                // Cleared for each child, because a fixture that one child misses may still
                // overlap the next.
                q.handled.clear();
                world.QueryAABB(&q, q.box);
            }
        }
    }
}

// Sorts small key and index pairs, so the large records stay where they are. Keys 5, 2, 5 sort to
// (2, index 1), (5, 0), (5, 2); the last folds into record 0, leaving two entries and record 2
// dead. Equal keys stay in the order of collection, which makes the surviving record predictable.
void ContactTracker::sortAndMerge() {
    currentKeys_.clear();
    for (std::uint32_t i = 0; i < current_.size(); ++i)
        currentKeys_.push_back({current_[i].key, i});
    std::sort(currentKeys_.begin(), currentKeys_.end(), [](const KeyIndex& x, const KeyIndex& y) {
        return x.key < y.key || (x.key == y.key && x.index < y.index);
    });
    // One record per pair of colliders: pieces of a split polygon or links of a chain each make
    // their own Box2D contact.
    std::size_t out = 0;
    for (std::size_t i = 0; i < currentKeys_.size(); ++i) {
        // Equal keys are neighbours after the sort, so comparing with the last entry kept is
        // enough. out never passes i, so the list can be compacted in place.
        if (out > 0 && currentKeys_[out - 1].key == currentKeys_[i].key) {
            PairRecord& keep = current_[currentKeys_[out - 1].index];
            PairRecord& dup = current_[currentKeys_[i].index];
            for (int p = 0; p < dup.pointCount && keep.pointCount < Collision2D::kMaxContacts;
                 ++p) {
                const int k = keep.pointCount++;
                keep.points[k] = dup.points[p];
                keep.separations[k] = dup.separations[p];
                keep.normalImpulses[k] = dup.normalImpulses[p];
                keep.tangentImpulses[k] = dup.tangentImpulses[p];
                // A record has one normal for all its points, so the first record that supplies a
                // point decides it.
                if (k == 0) keep.normal = dup.normal;
            }
            // One sensor piece makes the whole pair a trigger.
            keep.trigger = keep.trigger || dup.trigger;
            dup.dead = true;
            continue;
        }
        currentKeys_[out++] = currentKeys_[i];
    }
    currentKeys_.resize(out);
}

// Walks both sorted key lists side by side. With previous keys 2, 5 and current keys 5, 9, pair 2
// exits, 5 stays and 9 enters. All changes are listed before the first handler runs, so a handler
// that destroys a collider can mark records dead but does not disturb the comparison.
void ContactTracker::deliver() {
    delivering_ = true;
    enters_.clear();
    stays_.clear();
    exits_.clear();
    std::size_t i = 0, j = 0;
    while (i < previousKeys_.size() || j < currentKeys_.size()) {
        const bool havePrev = i < previousKeys_.size();
        const bool haveCur = j < currentKeys_.size();
        // endPair() has already dealt with the exit of a dead record.
        if (havePrev && previous_[previousKeys_[i].index].dead) {
            ++i;
            continue;
        }
        if (havePrev && (!haveCur || previousKeys_[i].key < currentKeys_[j].key)) {
            exits_.push_back(previousKeys_[i++].index);
        } else if (!havePrev || currentKeys_[j].key < previousKeys_[i].key) {
            enters_.push_back(currentKeys_[j++].index);
        } else {
            PairRecord& prev = previous_[previousKeys_[i++].index];
            PairRecord& cur = current_[currentKeys_[j].index];
            cur.told = prev.told;  // who heard enter moves on to this step's record
            // Cleared because colliderGone() goes through both lists during delivery, and a side
            // still marked here would hear exit twice.
            prev.told = 0;
            stays_.push_back(currentKeys_[j++].index);
        }
    }
    // Triggers go through enter, stay and exit first, then collisions do the same; within each
    // group the pairs follow key order.
    for (const bool trigger : {true, false}) {
        for (std::uint32_t k : enters_)
            for (int side = 0; side < 2; ++side)
                if (current_[k].trigger == trigger) deliverSide(current_[k], side, Moment::Enter);
        for (std::uint32_t k : stays_)
            for (int side = 0; side < 2; ++side)
                if (current_[k].trigger == trigger) deliverSide(current_[k], side, Moment::Stay);
        for (std::uint32_t k : exits_)
            for (int side = 0; side < 2; ++side)
                if (previous_[k].trigger == trigger) deliverSide(previous_[k], side, Moment::Exit);
    }
    // Records and keys are swapped together, since the keys hold indices into their own record
    // list.
    previous_.swap(current_);
    previousKeys_.swap(currentKeys_);
    current_.clear();
    currentKeys_.clear();
    delivering_ = false;
}

// Side 0 is a, with bit 1 of told, and side 1 is b, with bit 2. The record must stay in place
// during the handlers, which holds because neither deliver() nor colliderGone() adds or removes
// records while they run.
void ContactTracker::deliverSide(PairRecord& r, int side, Moment m) {
    if (r.dead) return;
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << side);
    Collider2D* self = side ? r.b : r.a;
    Collider2D* other = side ? r.a : r.b;
    if (m == Moment::Exit) {
        // Only a side that heard enter hears exit. The bit is cleared before the handlers run, so
        // a nested colliderGone() does not send the exit again.
        if (!(r.told & bit)) return;
        r.told = static_cast<std::uint8_t>(r.told & ~bit);
    } else {
        // The pair is current, but an earlier notification of this step may have switched a
        // side off or destroyed it.
        if (self->destroyed() || !usable(other)) return;
        if (!(r.told & bit)) m = Moment::Enter;  // a side that missed enter hears it first
        // Set before the handlers run: if one of them destroys the other collider, this side then
        // gets the exit that matches its enter.
        r.told = static_cast<std::uint8_t>(r.told | bit);
    }
    Rigidbody2D* ownBody = side ? r.bodyB.get() : r.bodyA.get();
    Object* first = &self->object();
    // A collider may sit on a different object than its body; then both objects are told. When
    // they are the same, second stays null so that its components are not called twice.
    Object* second = ownBody && &ownBody->object() != first ? &ownBody->object() : nullptr;

    if (r.trigger) {
        auto call = [&](Component& c) {
            switch (m) {
                case Moment::Enter:
                    c.onTriggerEnter2D(*other);
                    break;
                case Moment::Stay:
                    c.onTriggerStay2D(*other);
                    break;
                case Moment::Exit:
                    c.onTriggerExit2D(*other);
                    break;
            }
        };
        notifyObject(*first, call);
        // A handler on the first object may have ended the pair through colliderGone(), and the
        // second object must then not hear of it.
        if (second && !r.dead) notifyObject(*second, call);
        return;
    }
    Collision2D col;
    col.collider = other;
    col.rigidbody = side ? r.bodyA.get() : r.bodyB.get();
    col.ownCollider = self;
    col.ownRigidbody = ownBody;
    const b2Vec2 own = side ? r.velocityB : r.velocityA;
    const b2Vec2 oth = side ? r.velocityA : r.velocityB;
    // The other side's velocity as seen from this one: own (2, 0) against a resting collider gives
    // (-2, 0), and the other side gets the opposite.
    col.relativeVelocity = fromB2(oth - own);
    // An exit carries no contact points, as the shapes no longer touch or one of them is going.
    if (m != Moment::Exit) {
        // r.normal points from a into b: b sees it as is, a the other way round.
        const Vec2 n = fromB2(side ? r.normal : -r.normal);
        col.contactCount = r.pointCount;
        for (int i = 0; i < r.pointCount; ++i) {
            col.contacts[i].point = fromB2(r.points[i]);
            col.contacts[i].normal = n;
            col.contacts[i].separation = r.separations[i];
            col.contacts[i].normalImpulse = r.normalImpulses[i];
            col.contacts[i].tangentImpulse = r.tangentImpulses[i];
        }
    }
    auto call = [&](Component& c) {
        switch (m) {
            case Moment::Enter:
                c.onCollisionEnter2D(col);
                break;
            case Moment::Stay:
                c.onCollisionStay2D(col);
                break;
            case Moment::Exit:
                c.onCollisionExit2D(col);
                break;
        }
    };
    notifyObject(*first, call);
    if (second && !r.dead) notifyObject(*second, call);
}

// The exit has to go out before dead is set, because deliverSide() ignores dead records. Clearing
// told afterwards also drops the mark of the side that is going, which hears nothing.
void ContactTracker::endPair(PairRecord& r, const Collider2D* gone) {
    const int side = r.a == gone ? 1 : 0;  // the side that stays
    deliverSide(r, side, Moment::Exit);
    r.told = 0;
    r.dead = true;
}

void ContactTracker::colliderGone(Collider2D& collider) {
    auto end = [&](std::vector<PairRecord>& records) {
        for (PairRecord& r : records)
            if (!r.dead && (r.a == &collider || r.b == &collider)) endPair(r, &collider);
    };
    end(previous_);
    // During delivery the marks of staying pairs have moved to current_, and new pairs are marked
    // there too, so both lists are searched. Otherwise previous_ holds every pair that was told of
    // an enter.
    if (delivering_) end(current_);
}

}  // namespace platform::physics
