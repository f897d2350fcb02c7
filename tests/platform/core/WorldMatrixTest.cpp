// World matrices are kept until something moves: whatever moves, a child read before and after
// shows the move, as composing the chain afresh would.
#include <gtest/gtest.h>

#include <functional>

#include "support/Headless.h"

namespace {

using platform::Affine2;
using platform::Object;

// Starts from the object's own local matrix and multiplies each ancestor's matrix on the left, up
// to the root, so a point passes through the leaf's transform first and the top's last. It reads
// local matrices only, never worldMatrix(), so a stale kept matrix cannot slip into the expected
// value.
Affine2 composed(const Object& o) {
    Affine2 m = o.local().localMatrix();
    for (const Object* p = o.parent(); p; p = p->parent()) m = p->local().localMatrix() * m;
    return m;
}

// The translation gets ten times the tolerance of the linear part.
void expectSame(const Affine2& a, const Affine2& b, const char* what) {
    EXPECT_NEAR(a.a, b.a, 1e-4f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4f) << what;
    EXPECT_NEAR(a.c, b.c, 1e-4f) << what;
    EXPECT_NEAR(a.d, b.d, 1e-4f) << what;
    EXPECT_NEAR(a.tx, b.tx, 1e-3f) << what;
    EXPECT_NEAR(a.ty, b.ty, 1e-3f) << what;
}

TEST(WorldMatrix, ReadBeforeAndAfterAnyMoveAboveOrBelow) {
    struct Case {
        const char* what;
        std::function<void(platform::Engine&, Object& top, Object& mid, Object& leaf)> move;
    };
    const Case cases[] = {
        {"the top moved",
         [](auto&, Object& t, Object&, Object&) {
             t.setLocalPosition({3, 4, 0});
         }},
        {"the middle turned", [](auto&, Object&, Object& m, Object&) { m.setLocalRotation(30); }},
        {"the top scaled",
         [](auto&, Object& t, Object&, Object&) {
             t.setLocalScale({2, -1});
         }},
        {"the leaf placed in world units",
         [](auto&, Object&, Object&, Object& l) {
             // The world setters have to work back through the parents to a local pose, so this
             // case changes the leaf from world values while its ancestors stay put.
             l.setPosition(platform::Vec2{-5, 2});
         }},
        {"the leaf turned in world units",
         [](auto&, Object&, Object&, Object& l) { l.setRotation(90); }},
        {"the middle moved to another parent",
         [](platform::Engine& e, Object&, Object& m, Object&) {
             Object& other = e.createObject("Other");
             other.setLocalPosition({10, 0, 0});
             other.setLocalRotation(45);
             // With false the middle keeps its local pose, so its world pose jumps to follow the
             // turned and shifted new parent, and the leaf below has to follow too.
             m.setParent(&other, false);
         }},
        {"the middle moved to the root keeping its world pose",
         [](auto&, Object&, Object& m, Object&) { m.setParent(nullptr, true); }},
        {"the top moved twice, the leaf read in between",
         [](auto&, Object& t, Object&, Object& l) {
             // The read between the moves brings the leaf's matrix up to date again, so the second
             // move has to be noticed on its own, not just as part of the first.
             t.setLocalPosition({1, 1, 0});
             (void)l.worldMatrix();
             t.setLocalPosition({2, 7, 0});
         }},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessEngine h;
        Object& top = h->createObject("Top");
        Object& mid = h->createObject("Mid", &top);
        Object& leaf = h->createObject("Leaf", &mid);
        top.setLocalPosition({1, 2, 0});
        mid.setLocalPosition({0, 1, 0});
        mid.setLocalRotation(10);
        leaf.setLocalPosition({2, 0, 0});
        // This read must come before the move: it makes the engine work out the matrices it keeps.
        // Without it, the read after the move could be the first one and would pass even if moves
        // were never noticed.
        expectSame(leaf.worldMatrix(), composed(leaf), "before");
        (void)mid.worldMatrix();
        c.move(*h, top, mid, leaf);
        expectSame(leaf.worldMatrix(), composed(leaf), c.what);
        expectSame(mid.worldMatrix(), composed(mid), c.what);
    }
}

}  // namespace
