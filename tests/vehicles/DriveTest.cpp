// The dump truck on real physics: driving over hills at full slider input, braking when the
// slider is let go between its ends, driving on when it is let go at an end stop, and being
// put back on its wheels after lying on its roof.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VehicleFixture.h"
#include "platform/HillTerrain.h"
#include "platform/UISlider.h"
#include "vehicles/GearSlider.h"

using vehicles_test::cameraJson;
using vehicles_test::VehicleWorld;

namespace {

// Gentle hills: 1 unit up and down over 24 units, with a 0.4 ripple over 10.
float hillHeight(float worldX) {
    const float x = worldX + 20;  // the terrain starts at x = -20
    return std::sin(2 * platform::kPi * x / 24) + 0.4f * std::sin(2 * platform::kPi * x / 10);
}

std::string hillsJson() {
    return R"({"name": "Hills", "position": [-20, 0], "components": [
        {"class": "EdgeCollider2D", "friction": 0.9},
        {"class": "HillTerrain", "length": 140, "step": 0.5,
         "waves": [{"amplitude": 1, "wavelength": 24}, {"amplitude": 0.4, "wavelength": 10}]},
        {"class": "TerrainInfo", "segmentType": "Dirt"}]})";
}

class DriveTest : public VehicleWorld {
protected:
    void SetUp() override {
        VehicleWorld::SetUp();
        load(cameraJson() + "," + hillsJson() + "," +
             vehicles_test::truckJson(0, hillHeight(0) + 1.3f));
        seconds(2);  // settle on the springs
    }
    platform::UISlider& slider() { return *car().vehicleControls.get(); }
    void release() {
        if (auto* g = slider().object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    }
    float speed() { return body().velocity().length(); }
};

}  // namespace

class RestTest : public VehicleWorld {};

TEST_F(RestTest, RestsOnItsWheelsWithoutJitterOrSinking) {
    load(cameraJson() + "," + vehicles_test::flatJson("Ground", -40, 40, 0, "Dirt") + "," +
         vehicles_test::truckJson(0, 1.3f));
    seconds(2);  // dropped onto its springs: let it settle
    const platform::Vec2 p0 = body().position();
    float maxSpeed = 0, maxSpin = 0;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        maxSpeed = std::max(maxSpeed, body().velocity().length());
        maxSpin = std::max(maxSpin, std::fabs(body().angularVelocity()));
    }
    EXPECT_LT(maxSpeed, 0.02f) << "the body jitters at rest";
    EXPECT_LT(maxSpin, 0.5f) << "the body rocks at rest (degrees per second)";
    EXPECT_NEAR(body().position().x, p0.x, 0.01f);
    EXPECT_NEAR(body().position().y, p0.y, 0.01f);
    for (auto* w : {&car().FrontWheel, &car().BackWheel}) {
        EXPECT_TRUE(w->IsGrounded);
        EXPECT_NEAR(w->VectorForce.x, 1, 1e-3) << "flat ground drives along +x";
        const float bottom = w->body->position().y - w->collider->radius();
        EXPECT_GT(bottom, -0.03f) << "the wheel sinks into the ground";
    }
}

TEST_F(DriveTest, FullSliderClimbsTheHillsFiftyUnitsToTheRight) {
    const float x0 = body().position().x;
    slider().SetValue(1);
    release();  // let go at the end stop: it stays there
    int stepsTaken = 0;
    while (body().position().x < x0 + 50 && stepsTaken < 1500) {
        steps(1);
        ++stepsTaken;
    }
    const double t = stepsTaken * 0.02;
    std::printf("dump truck: 50 units to the right on gentle hills in %.2f s of game time\n", t);
    EXPECT_GE(body().position().x, x0 + 50) << "not there after 30 s";
    EXPECT_LT(t, 12.0) << "took " << t << " s";
    EXPECT_FLOAT_EQ(slider().value, 1.0f) << "released at the end stop it keeps full input";
    EXPECT_FLOAT_EQ(car().vertical, 0.5f);
    EXPECT_EQ(car().space, 0);
}

TEST_F(DriveTest, LettingGoBetweenTheEndsBrakesToRest) {
    slider().SetValue(1);
    seconds(3);
    ASSERT_GT(speed(), 3) << "driving";
    slider().SetValue(0.6f);  // dragged back a little, then let go
    release();
    EXPECT_FLOAT_EQ(slider().value, 0.0f);
    EXPECT_NE(car().space, 0) << "the zero input brakes";
    EXPECT_TRUE(car().idleCounting());
    seconds(4);
    EXPECT_LT(speed(), 0.1f) << "stopped";
    const float x = body().position().x;
    seconds(2);
    EXPECT_NEAR(body().position().x, x, 0.05f) << "held on the slope by the brakes";
}

TEST_F(DriveTest, AtTheEndStopItKeepsDriving) {
    slider().SetValue(-1);
    release();
    EXPECT_FLOAT_EQ(slider().value, -1.0f);
    seconds(3);
    EXPECT_LT(body().velocity().x, -1.0f) << "still driving backwards at the end stop";
    EXPECT_EQ(car().space, 0);
}

// Put down on a slope and never driven (the slider untouched since the level began), or
// knocked there: the truck settles on its springs and then stays where it stands.
class SlopeTest : public VehicleWorld, public ::testing::WithParamInterface<float> {};

TEST_P(SlopeTest, NobodyDrivesItAndItStaysWhereItStands) {
    const float x0 = GetParam();
    load(cameraJson() + "," + hillsJson() + "," +
         vehicles_test::truckJson(x0, hillHeight(x0) + 1.3f));
    seconds(2);
    EXPECT_EQ(car().vertical, 0);
    EXPECT_EQ(car().space, 0) << "never braked: nobody has touched the slider";
    const float x = body().position().x;
    seconds(3);
    EXPECT_NEAR(body().position().x, x, 0.05f) << "rolled off the slope";
    EXPECT_LT(body().velocity().length(), 0.05f);
    EXPECT_NEAR(body().position().x, x0, 1.0f) << "rolled before it was held";
}

// Up and down slopes of 21 to 27 degrees (at x = 0 the drive tests start).
INSTANTIATE_TEST_SUITE_P(Hills, SlopeTest, ::testing::Values(0.0f, -5.5f, 15.0f, 29.5f));

class RoofTest : public VehicleWorld {};

TEST_F(RoofTest, ATruckOnItsRoofIsPutUprightAfterTimeToDeath) {
    load(cameraJson() + "," + vehicles_test::flatJson("Ground", -40, 40, 0, "Asphault") + "," +
         vehicles_test::truckJson(0, 1.3f));
    seconds(1);
    // Turn the whole rig (body, wheels and pivots share one parent after the first update) over.
    platform::Object* rig = body().object().parent();
    ASSERT_NE(rig, nullptr);
    rig->setPosition(platform::Vec2{rig->position().x, rig->position().y + 2.5f});
    rig->setRotation(180);
    float flippedAt = -1;
    bool sawReset = false;
    for (int i = 0; i < 400 && !sawReset; ++i) {
        steps(1);
        if (flippedAt < 0 && wheelwise::inDeadZone(car().AngularControlSettings, body().rotation()))
            flippedAt = static_cast<float>(i) * 0.02f;
        sawReset = car().wasReset;
        if (!sawReset && flippedAt >= 0) {
            ASSERT_LT(car().deathTimer(), car().AngularControlSettings.TimeToDeath + 0.5f);
        }
    }
    ASSERT_GE(flippedAt, 0) << "never upside down";
    ASSERT_TRUE(sawReset) << "no reset within 8 s";
    EXPECT_GE(car().deathTimer(), car().AngularControlSettings.TimeToDeath)
        << "reset before TimeToDeath";
    EXPECT_TRUE(body().isKinematic()) << "held still while it is put back";
    EXPECT_NEAR(platform::wrapAngle(body().rotation()), 0, 1) << "turned upright at once";
    seconds(3);
    EXPECT_FALSE(car().wasReset);
    EXPECT_FALSE(body().isKinematic());
    EXPECT_NEAR(platform::wrapAngle(body().rotation()), 0, 10) << "upright";
    EXPECT_EQ(car().deathTimer(), 0);
    EXPECT_TRUE(car().FrontWheel.IsGrounded && car().BackWheel.IsGrounded) << "back on its wheels";
}

TEST_F(RestTest, AfterStandingBrakedItDrivesOffWithoutBeingThrownUp) {
    // Braking wheels grow heavy; when the truck drives on they get their own mass back at
    // once. The ground's push carried over between steps was worked out for the heavy wheels:
    // applied to light ones it threw the truck several units into the air.
    load(cameraJson() + "," + vehicles_test::flatJson("Road", -40, 80, 0, "Asphault") + "," +
         vehicles_test::truckJson(0, 1.3f));
    seconds(2);
    auto& slider = *car().vehicleControls.get();
    slider.SetValue(0.6f);
    seconds(1);
    slider.SetValue(0.0f);  // let go: it brakes, and stands braking (a job's end, the hose)
    seconds(17);
    ASSERT_LT(body().velocity().length(), 0.1f);
    const float rest = body().position().y;
    slider.SetValue(0.6f);
    float highest = rest;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        highest = std::max(highest, body().position().y);
    }
    EXPECT_LT(highest - rest, 0.3f) << "it drives off along the road";
    EXPECT_GT(body().velocity().x, 1.0f);
}
