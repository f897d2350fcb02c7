// Shaking the device wipes the screen: on a real truck's mud overlay (the Shake of its
// template), with the accelerometer set by the test (or shaken by the gesture that stands for a
// shake on a desktop).
#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "platform/Input.h"
#include "scenery/Shake.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

using namespace scenery_test;
using wheelwise::ActionType;
using wheelwise::Shake;

namespace {

// Puts a template truck on a flat road and reaches its mud overlay, button and Shake through the
// car. loadTruck() has to come first, as shake is null until then. splash() then shows the mud and
// moves the button to all_wash, the state in which these tests expect a shake to wipe. After that
// a test feeds the accelerometer or the shake gesture and runs frames.
class Shaking : public SceneryWorld {
protected:
    // The truck is dropped from 1.5 units and gets 50 frames to settle. A test that wants another
    // kernel width passes it here, because a change made after splash() would come too late.
    void loadTruck(const std::string& kind, float kernelWidth = 1) {
        load(std::string(R"({"name": "Road", "components": [
              {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-60, 0], [60, 0]]},
              {"class": "TerrainInfo", "segmentType": "Asphault"}]},
            {"template": "Prefabs/Vehicles/)") +
             kind + R"(", "name": "Truck", "position": [0, 1.5]})");
        runFor(1);
        shake = mud().getComponent<Shake>();  // the template's own
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->vehicle.get(), &car());
        shake->LowPassKernelWidthInSeconds = kernelWidth;  // read when the overlay first shows
    }
    wheelwise::CarController2D& car() {
        return *comp<wheelwise::CarController2D>("Truck/BodyPivot/Body");
    }
    wheelwise::ActionButton& button() { return *car().actionButton.get(); }
    platform::Object& mud() { return *car().mudCanvas.get(); }
    void splash() {
        car().TurnOnVFX(&mud(), true);
        ASSERT_EQ(button().CurrentState(), ActionType::all_wash);
        ASSERT_TRUE(mud().activeSelf());
    }
    void setAcceleration(platform::Vec3 a) { h->input().setSensors(a, {0, -1, 0}); }

    Shake* shake = nullptr;
};

}  // namespace

// The factor is the interval divided by the width, held to at most 1: (1/60) / 0.5 gives 1/30,
// while (1/60) / 0.001 would be 16.7 and becomes 1.
TEST(ShakeFilter, AWidthOfZeroOrLessMeansNoFiltering) {
    const struct {
        float width, factor;
    } cases[] = {{1, 1.0f / 60}, {0.5f, 1.0f / 30}, {0, 1}, {-1, 1}, {0.001f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(Shake::filterFactor(1.0f / 60, c.width), c.factor);
    }
}

TEST_F(Shaking, AtRestTheMudStaysUntilTheDeviceIsShaken) {
    loadTruck("DumpTruck");
    splash();
    runFor(2);
    EXPECT_EQ(shake->wipes(), 0) << "a device at rest is no shake, even as the mud appears";
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash);
    h->input().pushShake();  // the S key or a gamepad's Y
    frames(3);
    EXPECT_EQ(shake->wipes(), 1) << "once: after it the button is back on the bed";
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump);
    runFor(2);
    EXPECT_FALSE(mud().activeSelf()) << "the wiper has wiped it away";
}

TEST_F(Shaking, AJoltOfShakeAmountOnAnyAxisWipesASmallerOneDoesNot) {
    const struct {
        const char* name;
        platform::Vec3 jolt;
        bool wipes;
    } cases[] = {{"x", {0.35f, 0, 0}, true},
                 {"y", {0, 0.35f, 0}, true},
                 {"z", {0, 0, -0.35f}, true},
                 {"small x", {0.25f, 0, 0}, false},
                 {"small z", {0, 0, 0.25f}, false}};
    // A fresh scene for each case starts wipes() at 0 again, and loadTruck() fetches the new
    // scene's Shake. The second at rest lets the low pass settle upright, so the one-frame jolt
    // stands out against it: 0.35 on x makes the reading (0.35, -1, 0).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadTruck("DumpTruck");
        splash();
        runFor(1);
        setAcceleration(platform::Vec3{0, -1, 0} + c.jolt);
        frames(1);
        setAcceleration({0, -1, 0});
        frames(1);
        EXPECT_EQ(shake->wipes() > 0, c.wipes);
        EXPECT_EQ(button().CurrentState() == ActionType::all_wash, !c.wipes);
    }
}

TEST_F(Shaking, ASlowTiltIsFollowedByTheFilterAndWipesNothing) {
    loadTruck("DumpTruck");
    splash();
    // Over the whole tilt z changes by 0.7, twice the jolt that wipes in the test above, but only
    // by about 0.0023 a frame, slowly enough for the low pass to keep up.
    for (int i = 0; i <= 300; ++i) {  // 6 s from upright to lying back at 45 degrees
        const float t = static_cast<float>(i) / 300;
        setAcceleration({0, -1 + 0.3f * t, -0.7f * t});
        frames(1);
    }
    EXPECT_EQ(shake->wipes(), 0);
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash);
}

TEST_F(Shaking, WithNoFilteringAtRestNothingIsWiped) {
    loadTruck("DumpTruck", -1);
    splash();
    runFor(1);
    EXPECT_EQ(shake->wipes(), 0);
    EXPECT_FLOAT_EQ(shake->lowPass().y, -1);
}

TEST_F(Shaking, AShakeDuringAGarbageLiftDoesNotCancelTheLift) {
    loadTruck("GarbageTruck");
    splash();                                               // mud on the screen ...
    button().ChangeState(ActionType::gt_lift, true, true);  // ... and a can comes in reach
    button().PreformAction(false);
    ASSERT_TRUE(button().locked());
    // The shake comes 1.5 s into the lift and the checks half a second later, while the button is
    // still locked. The 4 s after them bring the total to 6 s, past the lift's 5 s.
    runFor(1.5);
    h->input().pushShake();
    frames(25);
    EXPECT_EQ(shake->wipes(), 0);
    EXPECT_EQ(button().CurrentState(), ActionType::gt_lift) << "the lift goes on";
    EXPECT_TRUE(button().locked());
    EXPECT_TRUE(mud().activeSelf());
    runFor(4);
    EXPECT_FALSE(button().locked()) << "the lift ended as it should, 5 s after the press";
    EXPECT_EQ(button().CurrentState(), ActionType::gt_lift);
}
