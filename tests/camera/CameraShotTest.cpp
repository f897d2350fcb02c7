// Camera shots: a chain of two operators shows two points, each for its hold time, and the
// camera comes back to the vehicle; a shot without pan jumps and stays; missing references
// skip the shot without breaking the chain.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraOperator.h"
#include "platform/Log.h"
#include "scenery/SceneryFixture.h"
#include "vehicles/FollowPlayer.h"

using namespace scenery_test;

namespace {

// A camera that follows the "Track", a truck stand-in (a body tagged "Player" with its focus
// point), the first operator's area at x = 10, and two points to show.
const char* kShots = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"class": "Camera", "orthographicSize": 5}, {"class": "FollowPlayer"}]},
  {"name": "Truck", "tag": "Player", "position": [0, 0], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]}],
   "children": [{"name": "Focus", "tag": "Track", "position": [1, 1]}]},
  {"name": "PointA", "position": [30, 6]},
  {"name": "PointB", "position": [50, 2]},
  {"name": "ShotA", "position": [10, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 4]},
     {"class": "CameraOperator", "destinationObj": "@PointA", "holdTime": 2, "nextEvent": "@ShotB"}]},
  {"name": "ShotB", "components": [
     {"class": "CameraOperator", "destinationObj": "@PointB", "holdTime": 1.5, "enablePan": )";

// Loads the shot scene and measures when the camera reaches and leaves a point, in game time.
class Shots : public SceneryWorld {
protected:
    void loadShots(bool panB = true) {
        // kShots stops right after ShotB's "enablePan" key, so the value is added here, and the
        // brackets close the component, its list and the object.
        load(std::string(kShots) + (panB ? "true" : "false") + "}]}");
        frames(20);  // the camera settles on the truck
    }
    platform::Object& camera() { return obj("MainCamera"); }
    wheelwise::FollowPlayer& follow() { return *comp<wheelwise::FollowPlayer>("MainCamera"); }
    // Compares x and y separately and leaves z out, because the camera stays at z = -10 while the
    // points lie at 0.
    bool near(const platform::Object& o, float tolerance = 0.05f) {
        const platform::Vec3 c = camera().position(), p = o.position();
        return std::fabs(c.x - p.x) < tolerance && std::fabs(c.y - p.y) < tolerance;
    }
    // Runs until the camera is over `o`; the game time then, or -1 after `limit` seconds.
    double until(const platform::Object& o, double limit) {
        // Position is tested before the frame runs, so a camera already over the object returns
        // the current time without a step.
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (near(o)) return h->clock().time();
            frames(1);
        }
        return -1;
    }
    // The reverse of until(), with a wider margin of 0.5: the small movements of a camera settling
    // on the point do not count as leaving. The time returned is therefore slightly after the true
    // departure, which the 0.1 s tolerances in the test allow for.
    double leaves(const platform::Object& o, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (!near(o, 0.5f)) return h->clock().time();
            frames(1);
        }
        return -1;
    }
};

}  // namespace

TEST_F(Shots, AChainShowsTwoPointsForTheirHoldTimesAndReturnsToTheVehicle) {
    loadShots();
    platform::Object& focus = obj("Truck/Focus");
    ASSERT_TRUE(near(focus));
    platform::LogCapture log;
    // The area spans x 9.5 to 10.5 and the truck's box is 2 wide, so at x = 10 they overlap; the
    // next frame reports the contact.
    obj("Truck").setPosition(platform::Vec2{10, 0});  // the truck drives into the first area
    frames(1);
    const double start = h->clock().time();
    EXPECT_EQ(follow().player.get(), &obj("PointA"));
    // The "Track" tag moves with the camera's target: the shown point carries it during its shot
    // and the vehicle's focus gets it back at the end.
    EXPECT_TRUE(obj("PointA").compareTag("Track"));
    EXPECT_TRUE(focus.compareTag("Untagged"));

    const double atA = until(obj("PointA"), 2);
    ASSERT_GT(atA, 0) << "the camera pans to the first point";
    const double leftA = leaves(obj("PointA"), 3);
    // Measured from the start of the shot, not from the arrival at atA, so the 2 s include the pan
    // to the point.
    EXPECT_NEAR(leftA - start, 2, 0.1) << "held for its 2 s";
    EXPECT_TRUE(log.has("Out of wait"));
    EXPECT_EQ(follow().player.get(), &obj("PointB")) << "the next shot follows at once";
    EXPECT_TRUE(obj("PointA").compareTag("Untagged"));

    ASSERT_GT(until(obj("PointB"), 2), 0) << "then the second point";
    const double leftB = leaves(obj("PointB"), 3);
    // The second shot starts when the first ends, so its 1.5 s run from leftA and again include
    // the pan.
    EXPECT_NEAR(leftB - leftA, 1.5, 0.1) << "held for its 1.5 s";
    EXPECT_EQ(follow().player.get(), &focus) << "back to the vehicle";
    EXPECT_TRUE(focus.compareTag("Track"));
    EXPECT_TRUE(obj("PointB").compareTag("Untagged"));
    EXPECT_GT(until(focus, 2), 0);
    EXPECT_EQ(h->find("ShotA"), nullptr) << "each shot plays once";
    EXPECT_EQ(h->find("ShotB"), nullptr);

    // At 10.5 the truck's box covers 9.5 to 11.5 and would still overlap the first area, but ShotA
    // is gone, so nothing takes the camera.
    obj("Truck").setPosition(platform::Vec2{10.5f, 0});  // through the same place again
    frames(30);
    EXPECT_EQ(follow().player.get(), &focus);
}

TEST_F(Shots, WithoutPanTheCameraJumpsToThePointAndStaysThenFollowsAgain) {
    loadShots(false);
    // ShotB is started directly, without ShotA and its area; it names no next event, so the camera
    // returns after it.
    comp<wheelwise::CameraOperator>("ShotB")->CameraEvent();
    frames(1);
    EXPECT_FALSE(follow().enableTrack);
    EXPECT_FLOAT_EQ(camera().position().x, 50);
    EXPECT_FLOAT_EQ(camera().position().y, 2);
    // The jump changes x and y only; the camera must keep its z to go on seeing the scene.
    EXPECT_FLOAT_EQ(camera().position().z, -10);
    obj("Truck").setPosition(platform::Vec2{-5, 0});  // the truck moves: the camera stays
    // The hold is 1.5 s: one frame and 1.3 s end inside it, and the further 0.3 s bring the total
    // to about 1.6 s, just past it.
    runFor(1.3);
    EXPECT_TRUE(near(obj("PointB")));
    runFor(0.3);
    EXPECT_TRUE(follow().enableTrack);
    EXPECT_GT(until(obj("Truck/Focus"), 2), 0) << "following the vehicle again";
}

TEST_F(Shots, AShotWithNothingToShowIsSkippedAndTheChainGoesOn) {
    loadShots();
    platform::LogCapture log;
    // Emptied after loading, so the rest of the chain, ShotA's area and its link to ShotB, stays
    // as in the other tests.
    comp<wheelwise::CameraOperator>("ShotA")->destinationObj.reset();
    obj("Truck").setPosition(platform::Vec2{10, 0});
    // One frame is enough for the contact, the skip and the start of ShotB, so a skipped shot uses
    // none of its 2 s hold time.
    frames(1);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no point to show"));
    EXPECT_EQ(follow().player.get(), &obj("PointB")) << "straight on to the next shot";
    EXPECT_EQ(h->find("ShotA"), nullptr);
}

TEST_F(Shots, WithoutACameraTheShotIsLoggedAndSkipped) {
    // The scene has no camera at all, so the shot has a point to show but nothing to show it with;
    // it must still remove itself.
    load(R"({"name": "Point", "position": [5, 5]},
            {"name": "Shot", "components": [{"class": "CameraOperator", "destinationObj": "@Point"}]})");
    platform::LogCapture log;
    comp<wheelwise::CameraOperator>("Shot")->CameraEvent();
    frames(1);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no following camera"));
    EXPECT_EQ(h->find("Shot"), nullptr);
}

TEST_F(Shots, WithoutAFocusToHandBackTheCameraStillComesBackToWhatCarriesTrack) {
    // No object here is tagged "Player" or "Track", so the shot has no focus to remember when it
    // begins.
    load(R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"class": "Camera"}, {"class": "FollowPlayer"}]},
            {"name": "Point", "position": [5, 5]},
            {"name": "Shot", "components": [{"class": "CameraOperator", "destinationObj": "@Point", "holdTime": 0.5}]})");
    platform::LogCapture log;
    comp<wheelwise::CameraOperator>("Shot")->CameraEvent();
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no camera focus"));
    // Just past the 0.5 s hold. The point has given up the tag by then, so the search for a new
    // target finds nothing, yet tracking must be on again for a later target to be followed.
    runFor(0.6);
    EXPECT_EQ(follow().player.get(), nullptr) << "nothing carries \"Track\" now";
    EXPECT_TRUE(follow().enableTrack);
}
