// The scenery's small utilities: the screen-edge arrow (driven by a real dump bed), the area
// where nothing can be picked up, tilting, the animation-event helpers and draw order.
#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "jobs/Collectible.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/ShapeRenderer.h"
#include "scenery/AnimationEvents.h"
#include "scenery/ArrowIndicator.h"
#include "scenery/DropAnim.h"
#include "scenery/EntireCollider.h"
#include "scenery/GyroscopeTracking.h"
#include "scenery/MeshSortingOrder.h"
#include "tools/DumpTruckBed.h"
#include "vehicles/DragRigidbody2D.h"

using namespace scenery_test;
using platform::Vec2;

namespace {

// A camera over (20, 3): the view is 17.8 x 10 units at 1280 x 720.
const char* kCamera = R"({"name": "MainCamera", "tag": "MainCamera", "position": [20, 3, -10],
    "components": [{"class": "Camera", "orthographicSize": 5}, {"class": "DragRigidbody2D"}]})";

// Shares the camera and loose crates among tests of otherwise unrelated components. Each test
// loads its own small scene, changes an input or a position, runs a frame or two so that the
// components react, and reads the result.
class Utilities : public SceneryWorld {
protected:
    platform::Camera& camera() { return *comp<platform::Camera>("MainCamera"); }
    // Gives a position as a share of the view, with 0.5 in the middle, so an expected value stays
    // the same when the camera moves.
    Vec2 viewport(const platform::Object& o) {
        const platform::Vec3 v = camera().worldToViewportPoint(o.position());
        return {v.x, v.y};
    }
    // A loose collectible (the kind a bed or an area reacts to), made at (x, y).
    platform::Object& crate(const std::string& name, float x, float y) {
        // Writes a template named after the crate and makes the object from it. Without gravity
        // the crate stays where a test puts it. Separate names keep the templates apart.
        h.writeTemplate("Prefabs/Test/" + name, R"({"object": {"name": ")" + name +
                                                    R"(", "components": [
            {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"},
            {"class": "Collectible", "type": "crate_tools"}]}})");
        platform::Object* o = h->instantiate("Prefabs/Test/" + name, Vec2{x, y}, 0);
        EXPECT_NE(o, nullptr);
        return *o;
    }
};

}  // namespace

// Follows the path from a crate to the arrow: the crate enters the bed, the bed compares its site
// with the vehicle, and the arrow is switched on and placed. The dump truck stands at x 20 and the
// site at 60, so the arrow must point right.
TEST_F(Utilities, TheArrowSitsAtTheEdgeOfTheViewTheDumpBedPointsItTo) {
    load(std::string(kCamera) + R"(,
        {"name": "Arrow", "components": [{"class": "ArrowIndicator", "skip": true},
                                         {"class": "Animator", "controller": "Animations/Props.json"}]},
        {"name": "Site", "position": [60, 0]},
        {"name": "Dump", "position": [20, 0], "components": [
           {"class": "Rigidbody2D", "bodyType": "Kinematic"},
           {"class": "CarController2D", "enabled": false, "isHelicopter": true, "vehicleID": "dumptruck"}],
         "children": [{"name": "Bed"}, {"name": "Area", "components": [
           {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 1]},
           {"class": "DumpTruckBed", "dt": "@Dump/Bed", "vehicle": "@Dump", "arrowIndicators": "@Arrow"}]}]})");
    platform::Object& arrow = obj("Arrow");
    auto* indicator = comp<wheelwise::ArrowIndicator>("Arrow");
    frames(2);
    EXPECT_FLOAT_EQ(arrow.position().x, 0) << "skipped: it stays where it is";

    platform::Object& load1 = crate("Crate", 20, 0);  // a crate of a site to the right
    // The site has to be known before the crate enters, since the bed chooses the arrow's side on
    // entering. The handler is called directly, so no physics step is needed.
    load1.getComponent<wheelwise::Collectible>()->jobSitePosition = &obj("Site");
    comp<wheelwise::DumpTruckBed>("Dump/Area")
        ->onTriggerEnter2D(*load1.getComponent<platform::Collider2D>());
    EXPECT_FALSE(indicator->skip);
    EXPECT_TRUE(indicator->isRight);
    EXPECT_TRUE(animBool("Arrow", "right"));
    frames(1);
    // The view is 17.78 units wide and starts at x 11.11, so 0.94 of it puts the arrow at about x
    // 27.82.
    EXPECT_NEAR(viewport(arrow).x, 0.94f, 1e-4f);
    EXPECT_NEAR(viewport(arrow).y, 0.5f, 1e-4f);
    EXPECT_NEAR(arrow.position().z, -9, 1e-4f) << "one unit in front of the camera";

    obj("MainCamera").setPosition(platform::Vec3{40, 0, -10});  // the view moves on: so does it
    frames(1);
    EXPECT_NEAR(viewport(arrow).x, 0.94f, 1e-4f);

    // The other side uses 0.07 of the width: with the camera at x 40 the view starts at 31.11 and
    // the arrow stands at about 32.36.
    indicator->SetIsRight(false);
    frames(1);
    EXPECT_NEAR(viewport(arrow).x, 0.07f, 1e-4f);
}

// The area reaches from x 18 to 22, so both crates start outside it. Each move is followed by two
// frames, enough for a physics step to notice the overlap and for the flag to change. The flag is
// simply switched on and off and does not count the crates inside.
TEST_F(Utilities, WhileACollectibleIsInTheAreaNothingCanBePickedUp) {
    load(std::string(kCamera) + R"(,
        {"name": "NoDrag", "position": [20, 0], "components": [
           {"class": "BoxCollider2D", "isTrigger": true, "size": [4, 4]}, {"class": "EntireCollider"}]})");
    auto* drag = comp<wheelwise::DragRigidbody2D>("MainCamera");
    platform::Object& a = crate("A", 30, 0);
    platform::Object& b = crate("B", 32, 0);
    frames(2);
    EXPECT_FALSE(drag->disableDrag);
    a.setPosition(Vec2{20, 0});
    frames(2);
    EXPECT_TRUE(drag->disableDrag);
    b.setPosition(Vec2{21, 0});
    frames(2);
    a.setPosition(Vec2{30, 0});
    frames(2);
    EXPECT_FALSE(drag->disableDrag) << "the first to leave allows drags again, though B is in";
}

TEST_F(Utilities, TiltingMovesTheObjectWithinItsPartOfTheScreen) {
    load(std::string(kCamera) + R"(,
        {"name": "Balloon", "position": [20, 3], "components": [
           {"class": "BoxCollider2D", "size": [2, 2]},
           {"class": "GyroscopeTracking", "scaler": 0.5, "sizePercentage": [50, 150],
            "offsetPercentage": [10, 0], "keepOnScreenHorizontal": true, "keepOnScreenVertical": true}]})");
    auto* tilt = comp<wheelwise::GyroscopeTracking>("Balloon");
    platform::Object& balloon = obj("Balloon");
    // The percentages have become fractions by now, held to at most 1, so 150 reads as 1 here.
    EXPECT_FLOAT_EQ(tilt->sizePercentage.y, 1) << "150 % is the whole screen";
    // Moved away from its starting point of (20, 3) first, so that the return made by
    // EnableTracking() can be seen.
    balloon.setPosition(Vec2{25, 5});
    tilt->EnableTracking();
    EXPECT_FLOAT_EQ(balloon.position().x, 20) << "back where it started";
    EXPECT_EQ(platform::Device::orientationLock(), platform::Device::Orientation::Landscape);
    // Half the view's width (8.9 units) about its centre, moved a tenth of the screen right
    // (1.78 units), pulled in by the collider's half width; the whole height, less its half.
    const float halfW = 5.0f * 1280 / 720;
    // In numbers, the box runs from x 18.33 to 25.22 and from y 7 down to -1. The upper left
    // corner has the larger y, as y grows upwards.
    EXPECT_NEAR(tilt->upperLeftBounds().x, 20 - halfW / 2 + halfW * 0.2f + 1, 1e-3f);
    EXPECT_NEAR(tilt->lowerRightBounds().x, 20 + halfW / 2 + halfW * 0.2f - 1, 1e-3f);
    EXPECT_NEAR(tilt->upperLeftBounds().y, 3 + 5 - 1, 1e-3f);
    EXPECT_NEAR(tilt->lowerRightBounds().y, 3 - 5 + 1, 1e-3f);

    // One frame moves the balloon by the reading times the scaler of 0.5: x by 0.6 * 0.5 = 0.3 and
    // y by -0.8 * 0.5 = -0.4. At that rate it meets the right bound after 18 frames and the lower
    // one after 10, so the 100 frames that follow end in the corner.
    h->input().setSensors({0.6f, -0.8f, 0}, {0.6f, -0.8f, 0});  // tipped to the right
    frames(1);
    EXPECT_NEAR(balloon.position().x, 20.3f, 1e-4f);
    EXPECT_NEAR(balloon.position().y, 2.6f, 1e-4f);
    runFor(2);
    EXPECT_NEAR(balloon.position().x, tilt->lowerRightBounds().x, 1e-4f) << "held in its box";
    EXPECT_NEAR(balloon.position().y, tilt->lowerRightBounds().y, 1e-4f);

    tilt->DisableTracking();
    EXPECT_EQ(platform::Device::orientationLock(), platform::Device::Orientation::Auto);
    // Tipped to the left this time, because the balloon rests against its right bound: a tilt to
    // the right would leave it there even with tracking still on.
    h->input().setSensors({-0.6f, -0.8f, 0}, {-0.6f, -0.8f, 0});
    const float x = balloon.position().x;
    frames(5);
    EXPECT_FLOAT_EQ(balloon.position().x, x);
}

TEST_F(Utilities, AnimationEventsHideOrRemoveTheirObjects) {
    load(R"({"name": "Puff", "components": [{"class": "AnimationEvents"}, {"class": "DropAnim"}],
             "children": [{"name": "Star"}]},
            {"name": "Other"})");
    platform::LogCapture log;
    // The first call goes by name with a text argument; the later ones call the methods directly.
    // The name is looked up below the object as well as in the scene, and one that matches nothing
    // only logs a warning.
    platform::Object& puff = obj("Puff");
    EXPECT_EQ(
        puff.callOperation("DeactivateSpecificObject", platform::OperationArg::ofString("Star")),
        1);
    EXPECT_FALSE(obj("Puff/Star").activeSelf()) << "a path below it";
    comp<wheelwise::AnimationEvents>("Puff")->DeactivateSpecificObject("Other");
    EXPECT_FALSE(obj("Other").activeSelf()) << "or an object of the scene";
    comp<wheelwise::AnimationEvents>("Puff")->DeactivateSpecificObject("Nothing");
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "Nothing"));
    comp<wheelwise::DropAnim>("Puff")->Disable();
    EXPECT_FALSE(puff.activeSelf());
    puff.setActive(true);
    comp<wheelwise::AnimationEvents>("Puff")->DestroyObject();
    EXPECT_TRUE(log.has("Destroying"));
    // Removal is checked after a frame and by name, as the reference puff must not be used once
    // the object is gone.
    frames(1);
    EXPECT_EQ(h->find("Puff"), nullptr);
}

// Two renderers on one object show that the layer and order reach both of them, not just the
// first. The frame run by load() is enough for the values to be set.
TEST_F(Utilities, MeshSortingOrderPutsTheDrawingsInTheirLayer) {
    load(R"({"name": "Sign", "components": [{"class": "ShapeRenderer"}, {"class": "ShapeRenderer"},
              {"class": "MeshSortingOrder", "layerName": "Foreground", "order": 7}]})");
    for (auto* d : obj("Sign").getComponents<platform::ShapeRenderer>()) {
        EXPECT_EQ(d->sortingLayer, "Foreground");
        EXPECT_EQ(d->orderInLayer, 7);
    }
}
