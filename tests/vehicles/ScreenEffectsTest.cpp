// Mud and water on the screen, on real physics: a fall onto dirt, a plunge into water, and the
// button's way back from washing; plus what must not be left behind when a vehicle is switched
// off in the middle of a timed step.
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VFXCanvas.h"
#include "vehicles/VehicleSounds.h"

using vehicles_test::cameraJson;
using vehicles_test::flatJson;
using vehicles_test::truckJson;
using vehicles_test::VehicleWorld;
using wheelwise::ActionType;

namespace {

class ScreenEffectsTest : public VehicleWorld {
protected:
    wheelwise::ActionButton& button() { return *car().actionButton.get(); }
    platform::Object& mud() { return *car().mudCanvas.get(); }
    platform::Object& water() { return *car().waterCanvas.get(); }
    std::string pond(float x) {
        return R"({"name": "Pond", "tag": "WaterVFX", "layer": 4, "position": [)" +
               std::to_string(x) +
               R"(, 1], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [3, 3]}]})";
    }
    // Moves the whole rig (the parent of the body, wheels and pivots).
    void moveRig(platform::Vec2 by) {
        platform::Object* rig = body().object().parent();
        rig->setPosition(platform::Vec2{rig->position().x + by.x, rig->position().y + by.y});
    }
};

}  // namespace

TEST_F(ScreenEffectsTest, AFallOntoDirtSplashesMudAndTheButtonComesBackAfter30Seconds) {
    load(cameraJson() + "," + flatJson("Dirt", -40, 40, 0, "Dirt") + "," + truckJson(0, 6.5f));
    EXPECT_FALSE(mud().activeSelf());
    seconds(2);
    ASSERT_TRUE(mud().activeSelf()) << "a 5-unit fall onto dirt splashes mud";
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash);
    EXPECT_EQ(car().vfxCanvas.get(), &mud());
    EXPECT_FALSE(car().landingArmed()) << "the landing disarms";
    seconds(26.5);  // about 28 s after the landing
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash) << "still washing before 30 s";
    seconds(3);
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump)
        << "back to the bed 30 s after the landing";
    // The button no longer wipes: the mud slides off by itself (in 2.5 s).
    EXPECT_TRUE(mud().activeSelf()) << "running off";
    seconds(2.5);
    EXPECT_FALSE(mud().activeSelf()) << "mud nobody can wipe stays on the screen";
}

TEST_F(ScreenEffectsTest, AFallOntoAsphaltShowsNoMud) {
    load(cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 6.5f));
    seconds(2);
    EXPECT_FALSE(mud().activeSelf());
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump);
    EXPECT_FALSE(car().landingArmed());
}

TEST_F(ScreenEffectsTest, WashingWipesTheMudAndReturnsTheButton) {
    load(cameraJson() + "," + flatJson("Dirt", -40, 40, 0, "Dirt") + "," + truckJson(0, 6.5f));
    seconds(2);
    ASSERT_EQ(button().CurrentState(), ActionType::all_wash);
    button().PreformAction(false);
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump);
    seconds(2);  // the wiper animation ends with resetAnim
    EXPECT_FALSE(mud().activeSelf());
}

TEST_F(ScreenEffectsTest, WaterShowsItsOverlayOncePerVehicleAndSplashesEveryTime) {
    load(cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 1.3f) +
         "," + pond(20));
    seconds(1);
    auto* sounds = car().sounds();
    ASSERT_NE(sounds, nullptr);
    const platform::AudioClipRef splash =
        sounds->clipFor(wheelwise::SoundState::vehicle_crash_water);
    ASSERT_NE(splash, nullptr);
    moveRig({20, 0});
    steps(2);
    EXPECT_EQ(sounds->vehiclePlayer->clip, splash);
    ASSERT_TRUE(water().activeSelf());
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash);
    EXPECT_EQ(car().vfxCanvas.get(), &water());
    button().PreformAction(false);  // wipe it
    seconds(2);
    ASSERT_FALSE(water().activeSelf());
    moveRig({-20, 0});
    steps(5);
    sounds->vehiclePlayer->clip = nullptr;
    moveRig({20, 0});
    steps(2);
    EXPECT_EQ(sounds->vehiclePlayer->clip, splash) << "the splash plays on every plunge";
    EXPECT_FALSE(water().activeSelf()) << "the water overlay shows once per vehicle per scene";
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump);
}

TEST_F(ScreenEffectsTest, AfterWaterTheButtonComesBackAfter8Seconds) {
    load(cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 1.3f) +
         "," + pond(20));
    seconds(1);
    moveRig({20, 0});
    steps(2);
    ASSERT_EQ(button().CurrentState(), ActionType::all_wash);
    seconds(7.5);
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash);
    seconds(1);
    EXPECT_EQ(button().CurrentState(), ActionType::dt_dump);
    seconds(2.6);
    EXPECT_FALSE(water().activeSelf()) << "the drops ran off once the button tipped again";
}

// An overlay whose animation has no run-off of its own is wiped instead, the button left alone.
TEST_F(ScreenEffectsTest, AnOverlayWithoutARunOffIsWipedInstead) {
    h.content().write(
        "Animations/Plain.json",
        R"({"parameters": [{"name": "Wipe", "type": "bool"}], "states": [{"name": "Still"}]})");
    load(cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 1.3f) +
         R"(, {"name": "Plain", "components": [
           {"class": "Animator", "controller": "Animations/Plain.json"},
           {"class": "VFXCanvas", "vfx": "@Plain", "anim": "@Plain"}]})");
    steps(1);
    platform::Object* plain = h->find("Plain");
    ASSERT_NE(plain, nullptr);
    plain->getComponent<wheelwise::VFXCanvas>()->RunOff();
    EXPECT_TRUE(plain->getComponent<platform::Animator>()->getBool("Wipe"));
}

// A landing in mud while the water overlay shows: the mud is not shown (the button already
// washes), so the next wash must still wipe the water.
TEST_F(ScreenEffectsTest, MudLandingWhileWaterShowsKeepsTheWaterAsWhatTheWashWipes) {
    load(cameraJson() + "," + flatJson("Dirt", -40, 40, 0, "Dirt") + "," + truckJson(0, 1.3f) +
         "," + pond(20));
    seconds(1);
    moveRig({20, 0});
    steps(2);
    ASSERT_TRUE(water().activeSelf());
    moveRig({0, 5});  // out of the pond, up, and down onto the dirt
    seconds(2);
    EXPECT_FALSE(car().landingArmed()) << "it landed";
    EXPECT_FALSE(mud().activeSelf());
    EXPECT_EQ(car().vfxCanvas.get(), &water());
    button().PreformAction(false);
    seconds(2);
    EXPECT_FALSE(water().activeSelf()) << "the wash wiped the water that was on screen";
}

TEST_F(ScreenEffectsTest, SwitchingOffDuringTheResetLeavesTheBodyDynamic) {
    load(cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 1.3f));
    seconds(1);
    car().ResetVehicle();
    ASSERT_TRUE(body().isKinematic());
    platform::Object* rig = body().object().parent();
    rig->setActive(false);  // what vehicle switching does to the vehicle it leaves
    EXPECT_FALSE(car().wasReset);
    rig->setActive(true);
    steps(2);
    EXPECT_FALSE(body().isKinematic()) << "the cut-off reset left the body kinematic";
    seconds(2);
    EXPECT_TRUE(car().FrontWheel.IsGrounded) << "it falls back onto its wheels";
}

TEST_F(ScreenEffectsTest, SwitchingOffDuringTheCrashPauseAllowsTheCrashSoundAgain) {
    load(
        cameraJson() + "," + flatJson("Road", -40, 40, 0, "Asphault") + "," + truckJson(0, 1.3f) +
        R"(, {"name": "Crate", "position": [4.2, 1.2], "components": [{"class": "BoxCollider2D", "size": [1, 3]}]})");
    seconds(1);
    car().vehicleControls->SetValue(1);
    seconds(1.5);
    ASSERT_FALSE(car().crashSoundAllowed()) << "it hit the crate";
    platform::Object* rig = body().object().parent();
    rig->setActive(false);
    rig->setActive(true);
    EXPECT_TRUE(car().crashSoundAllowed()) << "the cut-off pause left the crash sound off for good";
}
