/*
 * Checks the trigger and collision notifications that components receive when bodies meet, rest
 * and part in the physics world. Each test builds a small scene with the fixture's helpers,
 * attaches a listener to an object, runs a number of fixed steps and then compares what the
 * listener recorded. Listeners have to be attached before the steps, as they only record what is
 * delivered while they run.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/Collider2D.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Writes the kind of each notification into a shared list, to check the delivery order.
class OrderLog : public Component {
public:
    // Not owned. It has to be set before the first step, since the callbacks write through it
    // unchecked, and the list must outlive the steps that fill it.
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter2D(Collider2D&) override { out->push_back("trigger-enter"); }
    void onTriggerStay2D(Collider2D&) override { out->push_back("trigger-stay"); }
    void onCollisionEnter2D(const Collision2D&) override { out->push_back("collision-enter"); }
    void onCollisionStay2D(const Collision2D&) override { out->push_back("collision-stay"); }
};

}  // namespace

TEST_F(PhysicsTest, ABoxLandingOnTheGroundSeesANormalPointingOutOfTheGround) {
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, so a box of height 1 rests with
    // its centre at 0.5.
    Object& ground = staticBox("Ground", {0, -0.5f}, {20, 1});
    Object& box = this->box("Box", {0, 2}, {1, 1});
    ContactLog& boxLog = log(box);
    ContactLog& groundLog = log(ground);
    // At 0.02 s a step this is 2 s. The fall of 1.5 units takes about 0.55 s, or 28 steps, which
    // leaves some 70 steps at rest and explains the bound of 50 stays below.
    steps(100);

    // changes() leaves the stay events out, so a single entry also proves that the contact did not
    // flicker while the box settled.
    ASSERT_EQ(boxLog.changes(), std::vector<std::string>{"collision-enter:Ground"});
    EXPECT_GT(boxLog.count("collision-stay:Ground"), 50) << "stay comes every step while resting";
    for (Vec2 n : boxLog.normals) {
        EXPECT_NEAR(n.x, 0, 1e-3);
        EXPECT_NEAR(n.y, 1, 1e-3);  // out of the ground, into the box
    }
    ASSERT_FALSE(groundLog.normals.empty());
    EXPECT_NEAR(groundLog.normals.back().y, -1, 1e-3);  // the ground sees it the other way round
    EXPECT_EQ(groundLog.lastCollision.collider->object().name(), "Box");
    EXPECT_EQ(groundLog.lastCollision.rigidbody, box.getComponent<Rigidbody2D>());
    EXPECT_EQ(boxLog.lastCollision.rigidbody, nullptr) << "the ground has no rigid body";
    EXPECT_EQ(boxLog.lastCollision.ownRigidbody, box.getComponent<Rigidbody2D>());
    EXPECT_EQ(boxLog.lastCollision.contactCount, 2)
        << "a box flat on the ground touches at two corners";
    EXPECT_NEAR(box.position().y, 0.5f, 0.02f) << "resting on the ground";
}

TEST_F(PhysicsTest, TheImpactReportsTheSpeedOfTheFall) {
    staticBox("Ground", {0, -0.5f}, {20, 1});
    Object& ball = h->createObject("Ball");
    ball.setPosition(Vec2{0, 5.5f});
    ball.addComponent<Rigidbody2D>();
    ball.addComponent<CircleCollider2D>();
    struct Impact : Component {
        Vec2 relative{};
        void onCollisionEnter2D(const Collision2D& c) override { relative = c.relativeVelocity; }
    };
    // The listener has to be in place before the steps run, since the impact is reported once, on
    // entering.
    Impact* impact = ball.addComponent<Impact>();
    steps(100);
    // Free fall over 5 units: v = sqrt(2 g h) ~ 9.9 units/s downwards; the ground, at rest, moves
    // up relative to the ball.
    EXPECT_NEAR(impact->relative.y, std::sqrt(2 * 9.81f * 5.0f), 0.5f);
    EXPECT_NEAR(impact->relative.x, 0, 1e-3);
}

TEST_F(PhysicsTest, LiftingABoxOffTheGroundEndsTheCollision) {
    staticBox("Ground", {0, -0.5f}, {20, 1});
    Object& box = this->box("Box", {0, 0.5f}, {1, 1});
    ContactLog& l = log(box);
    steps(5);
    // The box starts on the ground and is then moved, not pushed, so its underside is at 2.5 and a
    // single step is enough to report the exit.
    box.setPosition(Vec2{0, 3});
    steps(1);
    EXPECT_EQ(l.changes(),
              (std::vector<std::string>{"collision-enter:Ground", "collision-exit:Ground"}));
    EXPECT_EQ(l.lastCollision.contactCount, 0) << "an exit has no contacts";
}

TEST_F(PhysicsTest, TriggerNotificationsComeBeforeCollisionNotifications) {
    staticBox("Ground", {0, -0.5f}, {20, 1});
    // The zone reaches from y = -2 to 2, so the box starts inside it while also standing on the
    // ground. Both contacts begin in the same step, which is what makes their order comparable.
    staticBox("Zone", {0, 0}, {4, 4}, true);
    Object& box = this->box("Box", {0, 0.5f}, {1, 1});
    std::vector<std::string> order;
    box.addComponent<OrderLog>()->out = &order;
    // The first step delivers the two enters and the second the two stays; no stay comes in the
    // step of its enter.
    steps(2);
    EXPECT_EQ(order, (std::vector<std::string>{"trigger-enter", "collision-enter", "trigger-stay",
                                               "collision-stay"}));
}

TEST_F(PhysicsTest, APolygonSplitIntoPiecesCollidesAsOneCollider) {
    // A U-shaped ground: two convex pieces at least, each its own Box2D fixture.
    Object& ground = h->createObject("U");
    auto* poly = ground.addComponent<PolygonCollider2D>();
    // The floor's top is at y = 0 and the walls leave a gap 4 wide. The plank is 3 wide and starts
    // with its underside at 0.05, so it drops onto the floor without touching the walls, and
    // however many pieces it lies on, one enter is expected.
    poly->setPoints({{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}});
    EXPECT_GE(poly->pieceCount(), 2);
    Object& plank = box("Plank", {0, 0.3f}, {3.0f, 0.5f});
    ContactLog& l = log(plank);
    steps(60);
    EXPECT_EQ(l.changes(), std::vector<std::string>{"collision-enter:U"});
}
