// The school's dump-truck job in the real Level 1, as a child plays it: drive over the hills to
// the school at full speed, drag the three bricks into the bed, then drive the whole course at
// full speed (on to the far end, all the way back to the start, and back to the school) and
// count the bricks still in the bed. The bed must stay shut all the way (nobody pressed the
// button) and every brick must still ride in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "jobs/Collectible.h"
#include "platform/HingeJoint2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpringJoint2D.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"
#include "vehicles/DragRigidbody2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

const char* const kBricks[] = {"Brick1", "Brick2", "Brick3"};

class SchoolBricks : public JobLevel {
protected:
    platform::Rigidbody2D& truck() {
        return comp<platform::Rigidbody2D>("DumpTruck/BodyPivot/Body");
    }
    platform::Object& bed() { return obj("DumpTruck/BodyPivot/Body/Bed"); }
    float bedAngle() {
        auto* j = bed().getComponent<platform::HingeJoint2D>();
        return j ? j->jointAngle() : 0.0f;
    }
    int bricksInBed() {
        int n = 0;
        for (const char* b : kBricks) {
            platform::Object* o = find(b);
            if (o && o->getComponent<Collectible>()->isLoaded && o->parent() == &bed()) ++n;
        }
        return n;
    }
    platform::Vec2 knob() { return pixelsOfControl("DumpTruck/Controls/DriveSlider/Track/Handle"); }

    // Holds the drive slider at its far end (+1 forward, -1 back) until `arrived` or `seconds`,
    // then slides it back to the middle, lets go and waits for the truck to stop. Watches the bed
    // and the truck's height.
    bool drive(int dir, const std::function<bool()>& arrived, double seconds) {
        const platform::Vec2 from = knob();
        const platform::Vec2 to = from + platform::Vec2{dir * 300.0f, 0};
        pressAndSlide(from, to, 0.2);
        const bool ok = runUntil(
            [&] {
                watch();
                return arrived();
            },
            seconds);
        // Back to the middle before letting go: let go at an end stop the slider stays there.
        for (int i = 1; i <= 10; ++i) {
            h->input().pushPointerMove(to + (from - to) * (static_cast<float>(i) / 10));
            frames(1);
        }
        lift(from);
        runUntil(
            [&] {
                watch();
                return std::fabs(truck().velocity().x) < 0.05f;
            },
            8.0);
        return ok;
    }
    void watch() {
        maxBedAngle = std::max(maxBedAngle, bedAngle());
        minLoaded = std::min(minLoaded, bricksInBed());
    }

    float maxBedAngle = 0;
    int minLoaded = 3;
};

TEST_F(SchoolBricks, ThreeBricksRideTheWholeCourseAtFullSpeedAndTheBedStaysShut) {
    loadGameScene("Level 1");
    runFor(2.0);
    shot("start");
    ASSERT_NE(find("Brick1"), nullptr) << "the dump truck's loads are switched on";

    // Over the hills to the school with the empty bed; let go before the bricks.
    ASSERT_TRUE(drive(
        +1, [&] { return truck().position().x > 84.0f; }, 30.0))
        << "the truck got to x " << truck().position().x;
    shot("at-the-school");
    runFor(4.0);  // the camera shows the school and comes back to the truck
    EXPECT_LT(maxBedAngle, 3.0f) << "the empty bed opened on the way with nobody pressing";

    // The bricks into the bed, one by one: the first to its back, the next to its front, the
    // last over the middle, each let go just above the walls (the finger 0.5 below what it holds).
    const float spots[] = {0.65f, 1.85f, 1.25f};
    for (int i = 0; i < 3; ++i) {
        const char* b = kBricks[i];
        const platform::Vec2 above = bed().transformPoint({spots[i], 1.6f});
        pressAndSlide(pixelsOf(obj(b).position().xy()), pixelsOf(above), 0.8);
        runFor(0.6);
        shot(std::string("held-") + b);
        lift(pixelsOf(above));
        runFor(1.5);
        shot(std::string("dropped-") + b);
        frames(1);
    }
    shot("loaded");
    ASSERT_EQ(bricksInBed(), 3) << "all three bricks are in the bed";

    maxBedAngle = 0;
    minLoaded = 3;
    EXPECT_TRUE(drive(
        +1, [&] { return truck().position().x > 360.0f; }, 60.0))
        << "to the far end: the truck got to x " << truck().position().x;
    shot("far-end");
    EXPECT_EQ(bricksInBed(), 3) << "at the far end";
    EXPECT_TRUE(drive(
        -1, [&] { return truck().position().x < -25.0f; }, 90.0))
        << "back to the start: the truck got to x " << truck().position().x;
    shot("back-at-the-start");
    EXPECT_EQ(bricksInBed(), 3) << "back at the start";
    EXPECT_TRUE(drive(
        +1, [&] { return truck().position().x > 100.0f; }, 30.0))
        << "to the school again: the truck got to x " << truck().position().x;
    shot("school-again");
    EXPECT_EQ(bricksInBed(), 3) << "bricks still in the bed at the school";
    EXPECT_EQ(minLoaded, 3) << "a brick left the bed on the way";
    EXPECT_LT(maxBedAngle, 3.0f) << "the loaded bed opened on the way with nobody pressing";
}

// The first thing a child does in Town: take the tool crate next to the truck and pull it up
// towards the bed. The crate must stay under the finger while the finger moves (it used to trail
// about 200 pixels behind), and sit under it once the finger stops.
TEST_F(SchoolBricks, AHeldLoadFollowsTheFingerClosely) {
    loadGameScene("Level 1");
    runFor(2.0);
    platform::Object& crate = obj("Crates");
    const platform::Vec2 from = pixelsOf(crate.position().xy());
    const platform::Vec2 to =
        from + platform::Vec2{300, -200};  // about 360 px in a second, clear of the truck
    auto gap = [&](platform::Vec2 finger) {
        const auto* spring = comp<DragRigidbody2D>("MainCamera").spring();
        const platform::Vec2 held =
            crate.transformPoint(spring ? spring->connectedAnchor() : platform::Vec2{});
        const platform::Vec2 handle = pixelsOf(held);
        // The handle rides 0.5 units above the finger: so does the point the finger took.
        const platform::Vec2 wanted =
            finger - platform::Vec2{0, pixelsOf({0, 0}).y - pixelsOf({0, 0.5f}).y};
        return (handle - wanted).length();
    };
    h->input().pushPointerDown(from);
    frames(1);
    float worst = 0;
    const int n = 60;
    for (int i = 1; i <= n; ++i) {
        const platform::Vec2 finger = from + (to - from) * (static_cast<float>(i) / n);
        h->input().pushPointerMove(finger);
        frames(1);
        if (i > n / 3) worst = std::max(worst, gap(finger));
    }
    EXPECT_LT(worst, 40.0f) << "pixels behind the moving finger";
    runFor(0.3);
    EXPECT_LT(gap(to), 12.0f) << "pixels from the finger, held still";
    lift(to);
}

}  // namespace
