/*
 * Checks a terrain built either from waves or from a list of points: its extent, its surface
 * height, its one-sided collision and its drawing. The settings are plain fields, so each test
 * fills them in and then calls rebuild() before it queries, collides with or draws the terrain.
 * Heights and drawn points come out in world units, so the object's position is part of them.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/DrawList.h"
#include "platform/HillTerrain.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, HillTerrainReportsItsEndsAndHoldsThingsOnItsSurface) {
    Object& ground = h->createObject("Hills");
    ground.setPosition(Vec2{-10, 0});
    auto* hills = ground.addComponent<HillTerrain>();
    hills->length = 30;
    hills->step = 0.5f;
    // A wave of height 1 that repeats every 15 units. World x = 0 lies 10 units along from the
    // left end at -10, so the height expected there is sin(2 pi * 10 / 15), about -0.87.
    hills->waves = {{1, 15, 0}};
    hills->rebuild();
    EXPECT_FLOAT_EQ(hills->leftmostX(), -10);
    EXPECT_FLOAT_EQ(hills->rightmostX(), 20);
    ASSERT_NE(hills->collider(), nullptr);
    EXPECT_TRUE(hills->collider()->hasShape());

    float surface = 0;
    ASSERT_TRUE(hills->surfaceHeight(0, surface));
    EXPECT_NEAR(surface, std::sin(2 * kPi * 10 / 15), 0.02f);
    // The right end is at -10 + 30 = 20, so there is no surface at 25 and the call answers false.
    EXPECT_FALSE(hills->surfaceHeight(25, surface));

    Object& ball = h->createObject("Ball");
    ball.setPosition(Vec2{3.75f - 10, 4});  // above the crest of the first hill
    // With x frozen the ball cannot roll off the crest, so the height it settles at can be
    // compared with the surface right below it.
    ball.addComponent<Rigidbody2D>()->setFreezeX(true);
    ball.addComponent<CircleCollider2D>()->setRadius(0.5f);
    ContactLog& l = log(ball);
    steps(100);
    ASSERT_TRUE(hills->surfaceHeight(ball.position().x, surface));
    EXPECT_NEAR(ball.position().y, surface + 0.5f, 0.05f);
    EXPECT_EQ(l.changes(), std::vector<std::string>{"collision-enter:Hills"});
    EXPECT_GT(l.normals.back().y, 0.9f) << "the ground pushes up";
}

TEST_F(PhysicsTest, HillTerrainIsSolidFromAboveOnly) {
    Object& ground = h->createObject("Flat");
    auto* hills = ground.addComponent<HillTerrain>();
    hills->points = {{-5, 0}, {5, 0}};
    hills->rebuild();
    Object& from = h->createObject("FromBelow");
    from.setPosition(Vec2{0, -2});
    // Negative gravity lifts the ball from y = -2 through the line at y = 0; if the line were
    // solid from below, it would stop there.
    from.addComponent<Rigidbody2D>()->setGravityScale(-1);
    from.addComponent<CircleCollider2D>();
    steps(100);
    EXPECT_GT(from.position().y, 1) << "came up through it";
}

TEST_F(PhysicsTest, HillTerrainDrawsTheGroundAndItsTopStripe) {
    Object& ground = h->createObject("Hills");
    auto* hills = ground.addComponent<HillTerrain>();
    hills->points = {{0, 1}, {2, 2}, {4, 0}};
    hills->depth = 3;
    hills->topThickness = 0.25f;
    hills->rebuild();
    DrawList list;
    hills->draw(list);
    ASSERT_EQ(list.items().size(), 2u);
    const DrawItem& fill = list.items()[0];
    EXPECT_EQ(fill.kind, DrawItem::Kind::Polygon);
    // Three surface points plus two corners at the bottom. The lowest surface point is at 0, so
    // with a depth of 3 the bottom lies at -3. The stripe below has 6 points, two for each surface
    // point.
    EXPECT_EQ(fill.points.size(), 5u);
    EXPECT_EQ(fill.points[3], (Vec2{4, -3})) << "down to depth below the lowest point";
    EXPECT_EQ(fill.fill, hills->fillColor);
    EXPECT_EQ(list.items()[1].fill, hills->topColor);
    EXPECT_EQ(list.items()[1].points.size(), 6u);
    // Moving the terrain moves the drawing.
    ground.setPosition(Vec2{10, 0});
    // Drawing adds to the list, so without clearing it item 0 would still be the fill from before
    // the move. rebuild() is not called again: the new position alone shifts the first point from
    // (0, 1) to (10, 1).
    list.clear();
    hills->draw(list);
    EXPECT_EQ(list.items()[0].points[0], (Vec2{10, 1}));
}
