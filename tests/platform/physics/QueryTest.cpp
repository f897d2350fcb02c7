/*
 * Checks the world's spatial queries: points, rays, circles and boxes against colliders at known
 * places. The tests build boxes, run one step, then query and compare object names, because names
 * make order and misses easy to read in a failure. Point queries are ordered by solidity, depth
 * and age, and rays by distance. The list-filling overlap queries replace what the caller's vector
 * held.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/Collider2D.h"

using namespace platform;
using physics_test::PhysicsTest;

namespace {
// Turns a miss into the word "none", so hits and misses can be compared in the same way.
std::string nameOf(const Collider2D* c) {
    return c ? c->object().name() : "none";
}
}  // namespace

TEST_F(PhysicsTest, TheColliderAtAPointIsTheTopmostOne) {
    Object& back = staticBox("Back", {0, 0}, {4, 4});
    // The helper takes only x and y, so the depth is set afterwards. Lower z is nearer: the front
    // box and its twin are at -1, the back one at 2.
    back.setLocalPosition({0, 0, 2});
    Object& front = staticBox("Front", {0.5f, 0}, {1, 1});
    front.setLocalPosition({0.5f, 0, -1});  // nearer the camera
    Object& zone = staticBox("Zone", {0, 0}, {6, 6}, true);
    zone.setLocalPosition({0, 0, -1});
    Object& lateTwin = staticBox("LateTwin", {0.5f, 0}, {1, 1});
    lateTwin.setLocalPosition({0.5f, 0, -1});
    steps(1);

    struct Case {
        Vec2 at;
        QueryFilter filter;
        const char* expected;
    };
    // Two ways to filter a hit away: by trigger flag and by layer. No box here is put on layer 3,
    // so the second filter must find nothing.
    QueryFilter noTriggers;
    noTriggers.includeTriggers = false;
    QueryFilter onlyLayer3;
    onlyLayer3.layerMask = layerBit(3);
    const Case cases[] = {
        {{0.5f, 0}, {}, "LateTwin"},  // solid, lowest z, and of those the last made
        {{-1.5f, 0}, {}, "Back"},     // the zone is nearer, but a solid collider comes first
        {{2.5f, 0}, {}, "Zone"},      // only the trigger is there
        {{2.5f, 0}, noTriggers, "none"}, {{0.5f, 0}, onlyLayer3, "none"}, {{10, 10}, {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(nameOf(world->overlapPoint(c.at, c.filter)), c.expected);
    }
    std::vector<Collider2D*> all;
    world->overlapPointAll({0.5f, 0}, all);
    std::vector<std::string> names;
    for (Collider2D* c : all) names.push_back(nameOf(c));
    // Solid colliders come first, by z and then newest first. The zone is last although its z of
    // -1 is nearer than the back box's 2.
    EXPECT_EQ(names, (std::vector<std::string>{"LateTwin", "Front", "Back", "Zone"}));
}

TEST_F(PhysicsTest, TheColliderAtAPointFollowsABodyThatMoved) {
    Object& crate = box("Crate", {0, 5}, {1, 1});
    steps(30);
    const Vec2 at = crate.position().xy();
    EXPECT_LT(at.y, 4.5f);
    EXPECT_EQ(nameOf(world->overlapPoint(at)), "Crate");
    // A centre below 4.5 puts the top of the one-unit crate below 5, so the starting point must be
    // free. A hit there would mean that the query still used the old place.
    EXPECT_EQ(nameOf(world->overlapPoint({0, 5})), "none");
}

TEST_F(PhysicsTest, ARayReturnsEveryHitInOrderIncludingTheOneItStartsIn) {
    staticBox("Start", {0, 0}, {2, 2});
    staticBox("Near", {4, 0}, {1, 1});
    staticBox("Far", {8, 0}, {1, 1});
    staticBox("Beyond", {20, 0}, {1, 1});
    // Made after the farther boxes but lying between them, so the expected order can only come
    // from sorting by distance.
    staticBox("Trigger", {6, 0}, {1, 1}, true);
    h->createObject("Circle").addComponent<CircleCollider2D>()->setRadius(0.5f);
    h->find("Circle")->setPosition(Vec2{0, 5});
    steps(1);

    std::vector<RaycastHit2D> hits = world->raycastAll({0, 0}, {1, 0}, 10);
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits) names.push_back(nameOf(hit.collider));
    ASSERT_EQ(names, (std::vector<std::string>{"Start", "Near", "Trigger", "Far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].normal, (Vec2{-1, 0})) << "a start inside faces the ray";
    EXPECT_NEAR(hits[1].distance, 3.5f, 0.02f);
    EXPECT_NEAR(hits[1].point.x, 3.5f, 0.02f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
    // The far box begins at 8 - 0.5 = 7.5, which is 0.75 of the ray's length of 10. The box at 20
    // lies beyond the end.
    EXPECT_NEAR(hits[3].fraction, 0.75f, 0.01f);

    QueryFilter noTriggers;
    noTriggers.includeTriggers = false;
    EXPECT_EQ(world->raycastAll({0, 0}, {1, 0}, 10, noTriggers).size(), 3u);
    RaycastHit2D first;
    ASSERT_TRUE(world->raycast({0, 3}, {0, 1}, 10, first));
    EXPECT_EQ(nameOf(first.collider), "Circle");
    // The circle's lowest point is 5 - 0.5 = 4.5.
    EXPECT_NEAR(first.point.y, 4.5f, 0.01f);
    // The ray ends at y 2.5, while the start box's top is at 1.
    EXPECT_FALSE(world->raycast({0, 3}, {0, -1}, 0.5f, first)) << "stops short of Start";
}

TEST_F(PhysicsTest, AZeroLengthRayFindsWhatIsAtThePoint) {
    staticBox("Crate", {0, 0}, {1, 1});
    steps(1);
    // Covers both a missing direction and a real direction with no length; neither gives a ray to
    // cast, so the query falls back to the point itself.
    for (Vec2 dir : {Vec2{0, 0}, Vec2{1, 0}}) {
        auto hits = world->raycastAll({0.2f, 0.2f}, dir, 0);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(nameOf(hits[0].collider), "Crate");
    }
    EXPECT_TRUE(world->raycastAll({3, 3}, {0, 0}, 0).empty());
    // A ray too short to show in floats where it starts (Box2D stops on those): start only.
    staticBox("Far", {1000, 0}, {1, 1});
    steps(1);
    // Near 1000 neighbouring floats are about 0.00006 apart, so adding 1e-12 gives the same number
    // and the end equals the start.
    EXPECT_EQ(world->raycastAll({1000, 0}, {1, 0}, 1e-12f).size(), 1u);
}

TEST_F(PhysicsTest, OverlapCircleAndBoxFindTheShapesTheyTouch) {
    staticBox("A", {0, 0}, {1, 1});
    staticBox("B", {3, 0}, {1, 1});
    steps(1);
    std::vector<Collider2D*> out;
    // The gap between the boxes runs from 0.5 to 2.5, so both faces are 1 unit from the centre:
    // radius 1.1 reaches them and 0.9 does not.
    world->overlapCircle({1.5f, 0}, 1.1f, out);
    EXPECT_EQ(out.size(), 2u);
    world->overlapCircle({1.5f, 0}, 0.9f, out);
    EXPECT_TRUE(out.empty());
    // A width of 2.2 spans x 0.4 to 2.6 and overlaps both boxes by 0.1. Turned by 90 degrees it
    // spans only 1.4 to 1.6.
    world->overlapBox({1.5f, 0}, {2.2f, 0.2f}, 0, out);
    EXPECT_EQ(out.size(), 2u);
    world->overlapBox({1.5f, 0}, {2.2f, 0.2f}, 90, out);
    EXPECT_TRUE(out.empty()) << "turned upright it fits between them";
}
