// The crane's wrecking ball on real bodies: the swing is one step of 25000 N to the right,
// touches are refused for the 1.5 s after it, the finger's grab and release set the ball's
// damping and the boxed-in collider and stop the crane; a ball on a chain of hinged links
// swings out and back and never leaves its chain; the crane holds its arm bodies kinematic
// and gives them back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/Crane.h"
#include "tools/JobLevel.h"
#include "tools/WreckingBall.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// A crane standing still, its boom tip at (2, 5), four links of 0.5 and the ball below them;
// and a loose ball without gravity to measure the push on.
const std::string kRig = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 3, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "points": [[-40, 0], [40, 0]]}, {"class": "TerrainInfo"}]},
  {"name": "Crane", "position": [0, 1], "components": [
     {"class": "Rigidbody2D", "bodyType": "Static"}, {"class": "BoxCollider2D", "size": [4, 1.5]},
     {"class": "CarController2D", "isHelicopter": true, "vehicleID": "crane"},
     {"class": "Crane", "wBall": "@Ball", "armBodies": ["@Link0", "@Link1", "@Link2", "@Link3", "@Ball"]}]},
  {"name": "Boom", "position": [2, 5], "components": [{"class": "Rigidbody2D", "bodyType": "Static"}]},
  {"name": "Link0", "position": [2, 4.75], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 6}, {"class": "BoxCollider2D", "size": [0.1, 0.5]},
     {"class": "HingeJoint2D", "connectedBody": "@Boom", "anchor": [0, 0.25]}]},
  {"name": "Link1", "position": [2, 4.25], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 6}, {"class": "BoxCollider2D", "size": [0.1, 0.5]},
     {"class": "HingeJoint2D", "connectedBody": "@Link0", "anchor": [0, 0.25]}]},
  {"name": "Link2", "position": [2, 3.75], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 6}, {"class": "BoxCollider2D", "size": [0.1, 0.5]},
     {"class": "HingeJoint2D", "connectedBody": "@Link1", "anchor": [0, 0.25]}]},
  {"name": "Link3", "position": [2, 3.25], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 6}, {"class": "BoxCollider2D", "size": [0.1, 0.5]},
     {"class": "HingeJoint2D", "connectedBody": "@Link2", "anchor": [0, 0.25]}]},
  {"name": "Ball", "position": [2, 2.6], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 50, "linearDamping": 0.3},
     {"class": "CircleCollider2D", "radius": 0.4},
     {"class": "HingeJoint2D", "connectedBody": "@Link3", "anchor": [0, 0.4]},
     {"class": "WreckingBall", "vehicle": "@Crane", "boxedInCollider": "@Fence"}]},
  {"name": "Fence", "active": false},
  {"name": "Loose", "position": [-10, 6], "components": [
     {"class": "Rigidbody2D", "mass": 50, "gravityScale": 0}, {"class": "CircleCollider2D", "radius": 0.4},
     {"class": "WreckingBall"}]})";

// Loads the crane with its hanging ball and the loose ball anew for each test, and gives the chain
// a second to come to rest.
class BallRig : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kRig);
        runFor(1.0);
    }
    WreckingBall& ball() { return comp<WreckingBall>("Ball"); }
    platform::Rigidbody2D& ballBody() { return comp<platform::Rigidbody2D>("Ball"); }
};

// The loose ball has no gravity, chain or vehicle, so its speed comes from the push alone. 25000 N
// for one step of 0.02 s on a mass of 50 gives 25000 * 0.02 / 50 = 10.
TEST_F(BallRig, ASwingIsOneStepOfForceToTheRight) {
    auto& loose = comp<WreckingBall>("Loose");
    auto& rb = comp<platform::Rigidbody2D>("Loose");
    platform::LogCapture log;
    loose.Swing();
    EXPECT_TRUE(log.has("Swing!"));
    EXPECT_FALSE(loose.touchOK);
    h->runFrame(0.02);  // exactly one physics step
    EXPECT_NEAR(rb.velocity().x, 25000 * 0.02f / 50, 1e-3f) << "a force over one step";
    runFor(0.5);
    // A force still acting would add another 10 with each step, so an unchanged speed half a
    // second later shows that it was applied once.
    EXPECT_NEAR(rb.velocity().x, 10, 1e-3f) << "and only once";
    // The time since the swing is now 0.02 + 0.5 + 0.9 = 1.42 s, just under the limit; the next
    // wait takes it to 1.62 s, just over.
    runFor(0.9);
    EXPECT_FALSE(loose.touchOK);
    runFor(0.2);
    EXPECT_TRUE(loose.touchOK) << "1.5 s after the swing";
}

TEST_F(BallRig, TheChainedBallSwingsOutAndStaysOnItsChain) {
    const platform::Vec2 top = obj("Boom").position().xy();
    const platform::Vec2 rest = obj("Ball").position().xy();
    // The later checks measure from this rest position, so the test stops here if the chain does
    // not hang below the boom.
    ASSERT_NEAR(rest.x, top.x, 0.05f) << "hangs straight down";
    ball().Swing();
    float farthest = rest.x, highest = rest.y, longest = 0;
    for (int i = 0; i < 150; ++i) {
        // One frame at a time, because the chain could stretch and recover between two checks set
        // further apart.
        frames(1);
        const platform::Vec2 p = obj("Ball").position().xy();
        farthest = std::max(farthest, p.x);
        highest = std::max(highest, p.y);
        // At rest this is 5 - 2.6 = 2.4, four links of 0.5 and the 0.4 from the last hinge to the
        // ball's centre, so the limit of 2.6 below leaves 0.2 for give.
        longest = std::max(longest, platform::Vec2::distance(p, top));
    }
    EXPECT_GT(farthest, rest.x + 1.0f) << "it swung out to the right";
    EXPECT_GT(highest, rest.y + 0.5f) << "and up, on its chain";
    // Four links of 0.5 and the ball's 0.4: a hinge chain gives a little, never comes apart.
    EXPECT_LT(longest, 2.6f) << "the links held";
}

TEST_F(BallRig, GrabbedAndLetGoByTheFinger) {
    auto& crane = comp<CarController2D>("Crane");
    // Cleared first, so that a value other than zero after the grab can be put down to the grab.
    crane.space = 0;
    const platform::Vec2 at = pixelsOf(obj("Ball").position().xy());
    h->input().pushPointerDown(at);
    frames(1);
    // The ball starts with a damping of 0.3, so both 0 while held and 5 after the release are
    // values set by the touch.
    EXPECT_FLOAT_EQ(ballBody().linearDamping(), 0);
    EXPECT_TRUE(obj("Fence").activeSelf());
    EXPECT_NE(crane.space, 0) << "the crane brakes";
    lift(at);
    EXPECT_FLOAT_EQ(ballBody().linearDamping(), 5);
    EXPECT_FALSE(obj("Fence").activeSelf());
}

TEST_F(BallRig, TouchesAreRefusedForASecondAndAHalfAfterASwing) {
    ball().Swing();
    runFor(0.5);
    // The ball is still swinging, so its place on screen is read just before the touch; a point
    // taken before the swing could miss it, and the test would pass without a touch being refused.
    const platform::Vec2 at = pixelsOf(obj("Ball").position().xy());
    h->input().pushPointerDown(at);
    frames(1);
    EXPECT_FALSE(obj("Fence").activeSelf());
    // Neither the 0 of a grab nor the 5 of a release.
    EXPECT_FLOAT_EQ(ballBody().linearDamping(), 0.3f) << "the template's damping holds";
    lift(at);
    // Together with the 0.5 s before the touch this is past 1.5 s, and the refused touch has not
    // made the wait longer.
    runFor(1.1);
    ASSERT_TRUE(ball().touchOK);
}

TEST_F(BallRig, TheCraneHoldsItsArmBodiesKinematicAndGivesThemBack) {
    auto& crane = comp<Crane>("Crane");
    // false takes the bodies out of the simulation's hands and true gives them back. The list
    // holds the four links and the ball, so the whole chain is held at once.
    crane.RigidManagement(false);
    for (const auto& r : crane.armBodies) EXPECT_TRUE(r->isKinematic());
    const platform::Vec2 held = obj("Ball").position().xy();
    // Forces don't move a kinematic body, so the push has to leave the ball where it was.
    ball().Swing();
    runFor(0.5);
    EXPECT_NEAR(platform::Vec2::distance(obj("Ball").position().xy(), held), 0, 1e-4f)
        << "a kinematic ball does not swing";
    crane.RigidManagement(true);
    for (const auto& r : crane.armBodies) EXPECT_FALSE(r->isKinematic());
    runFor(0.5);
    // After the release the ball just hangs again. Had the push been kept until now, the ball
    // would swing out and rise.
    EXPECT_LT(obj("Ball").position().y, held.y + 0.01f);
}

// Uses an engine of its own and not the rig, where the crane is given a ball. Here wBall is left
// unset, and SwingBall has to warn and return without using it.
TEST(CraneWithoutBall, SwingingIsLoggedAndSkipped) {
    testing_support::HeadlessEngine h;
    auto* crane = h->createObject("Crane").addComponent<Crane>();
    platform::LogCapture log;
    crane->SwingBall();
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no wrecking ball"));
}

}  // namespace
