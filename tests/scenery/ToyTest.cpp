// The toy with a picture pop-up, next to a real dump truck on real ground: a tap stops the
// truck and opens the pop-up, the first tap also says the soft-touch line; the close control
// plays the pop-up's way out and hides it. Everything it reaches for may be missing.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneryFixture.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "scenery/SoftTouchActor.h"
#include "vehicles/CarController2D.h"

using namespace scenery_test;

namespace {

// A single object for loadLevel() to join into the scene. The road reaches much further right than
// left, the way the truck drives.
const char* kGround = R"({"name": "Road", "components": [
    {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-60, 0], [200, 0]]},
    {"class": "TerrainInfo", "segmentType": "Asphault"}]})";
// The two sound objects, each with its tag and an AudioSource that its own component plays
// through. The collect sound sits at index 3 of its list and the soft-touch line at index 0.
const char* kSounds = R"(
    {"name": "GeneralSFX", "tag": "GeneralSFX", "components": [{"class": "AudioSource"},
       {"class": "CollectibleSounds", "collectPlayer": "@GeneralSFX",
        "collectSounds": [null, null, null, "Audio/collect.wav", null, null]}]},
    {"name": "VO", "tag": "VO", "components": [{"class": "AudioSource"},
       {"class": "GeneralVO", "voPlayer": "@VO", "generalSounds": ["Audio/soft_touch.wav"]}]})";
// Two objects, so a level loaded without the pop-up has no timer either. The pop-up's controller
// has the "Exit" state that closing is expected to reach.
const char* kPopUp = R"({"name": "PopUp", "active": false, "components": [
    {"class": "Animator", "controller": "Animations/Props.json"}]},
    {"name": "Timer", "components": []})";

// Builds a level around a toy and a drivable truck. The order is loadLevel(), drive(), touchToy(),
// expectStopped(): drive() records the speed that expectStopped() measures against, and with
// speedBefore still 0 that check could not pass.
class Toy : public SceneryWorld {
protected:
    // The toy wired to the truck (by its fields, or through the vehicle switch).
    void loadLevel(const std::string& toyFields, bool sounds = true, bool popUp = true) {
        std::string objects =
            std::string(R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"class": "Camera", "orthographicSize": 7}, {"class": "FollowPlayer"}]},)") +
            kGround +
            R"(, {"template": "Prefabs/Vehicles/DumpTruck", "name": "Truck", "position": [0, 1.5]})";
        if (sounds) objects += std::string(",") + kSounds;
        if (popUp) objects += std::string(",") + kPopUp;
        // The switch is in every level, but a toy uses it only when its fields name it. The truck
        // fills the first slot of the list.
        objects += R"(, {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch",
                        "vehicleList": ["@Truck/Body", null, null, null, null, null, null, null]}]})";
        objects += "," + prop("Toy", 10, 6, R"({"class": "SoftTouchActor", )" + toyFields + "}");
        load(objects);
        runFor(1.5);  // the truck settles on its springs
    }
    wheelwise::CarController2D& car() {
        return *comp<wheelwise::CarController2D>("Truck/BodyPivot/Body");
    }
    platform::UISlider& slider() { return *car().vehicleControls.get(); }
    // Sets the slider directly to 1 and gives the truck 75 frames to pick up speed. The minimum of
    // 2 makes sure that a later stop means something.
    void drive() {
        slider().SetValue(1);
        runFor(1.5);
        speedBefore = car().body()->velocity().x;
        ASSERT_GT(speedBefore, 2) << "the truck is under way";
    }
    // Two seconds after the tap the truck has all but stopped (it drives on otherwise).
    void expectStopped() {
        // A truck that did 3 units per second must be below 0.3 by now. The absolute value also
        // catches one that rolls backwards.
        runFor(2);
        EXPECT_LT(std::fabs(car().body()->velocity().x), speedBefore / 10);
    }
    float speedBefore = 0;
    // The handler is called right after latch(), while the press still counts as this frame's. The
    // release is queued before the frame runs, so the next call starts with a new press.
    void touchToy() {
        h->input().pushPointerDown({0, 0});
        h->input().latch();
        comp<wheelwise::SoftTouchActor>("Toy")->onTouchDown();
        h->input().pushPointerUp({0, 0});
        frames(1);
    }
};

}  // namespace

TEST_F(Toy, ATapStopsTheTruckAndOpensThePopUpWithTheLineTheFirstTime) {
    loadLevel(R"("SoftTouchPopUp": "@PopUp", "timer": "@Timer", "playerVehicle": "@Truck/Body",
                 "gearShiftSlider": "@Truck/Controls/DriveSlider")");
    drive();
    platform::LogCapture log;
    touchToy();
    EXPECT_TRUE(log.has("Touch!"));
    EXPECT_EQ(started("collect"), 1);
    EXPECT_EQ(started("soft_touch"), 1);
    EXPECT_TRUE(obj("PopUp").activeSelf());
    EXPECT_FALSE(obj("Timer").activeSelf()) << "the timer hides behind the pop-up";
    EXPECT_FLOAT_EQ(slider().value, 0);
    expectStopped();

    // Closing has two stages: within one frame the animator is in "Exit" and the timer is back,
    // while the pop-up itself is hidden only after its way out, here within a further half second.
    comp<wheelwise::SoftTouchActor>("Toy")->ClosePopUp();
    frames(1);
    EXPECT_TRUE(comp<platform::Animator>("PopUp")->isInState("Exit"));
    EXPECT_TRUE(obj("Timer").activeSelf());
    EXPECT_TRUE(obj("PopUp").activeSelf()) << "still playing its way out";
    runFor(0.5);
    EXPECT_FALSE(obj("PopUp").activeSelf());

    touchToy();
    EXPECT_TRUE(obj("PopUp").activeSelf()) << "it opens every time";
    EXPECT_EQ(started("collect"), 2);
    EXPECT_EQ(started("soft_touch"), 1) << "the line only the first time";
}

// The second tap comes 0.2 s after closing, before the half second in which the first test sees
// the pop-up hidden. The last second runs well past that moment, so a hide left over from the
// first closing would show here.
TEST_F(Toy, OpenedAgainWhileClosingItStaysOpen) {
    loadLevel(R"("SoftTouchPopUp": "@PopUp")");
    touchToy();
    comp<wheelwise::SoftTouchActor>("Toy")->ClosePopUp();
    runFor(0.2);
    touchToy();
    runFor(1);
    EXPECT_TRUE(obj("PopUp").activeSelf());
}

// The toy gets neither the truck nor its slider, so it has to find both through the switch.
// SetUp() has made the dump truck the current vehicle.
TEST_F(Toy, WithTheVehicleSwitchTheVehicleInUseStops) {
    loadLevel(R"("SoftTouchPopUp": "@PopUp", "vSwitch": "@VehicleSwitch")");
    drive();
    touchToy();
    EXPECT_FLOAT_EQ(slider().value, 0);
    expectStopped();
}

TEST_F(Toy, WithNoPopUpItStillSoundsStopsTheTruckAndSpeaksOnce) {
    // The second tap shows that the line is remembered as spoken even when no pop-up ever opened.
    loadLevel(R"("playerVehicle": "@Truck/Body", "gearShiftSlider": "@Truck/Controls/DriveSlider")",
              true, false);
    drive();
    touchToy();
    touchToy();
    EXPECT_EQ(started("collect"), 2);
    EXPECT_EQ(started("soft_touch"), 1);
    EXPECT_FLOAT_EQ(slider().value, 0);
    comp<wheelwise::SoftTouchActor>("Toy")->ClosePopUp();  // nothing to close
    frames(1);
}

TEST_F(Toy, WithoutTheLevelsSoundObjectsItLogsOnceAndStillOpens) {
    // The capture starts before the level loads because the warnings are expected before the first
    // tap.
    platform::LogCapture log;
    loadLevel(R"("SoftTouchPopUp": "@PopUp")", false, true);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "GeneralSFX"));
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "\"VO\""));
    touchToy();
    touchToy();
    EXPECT_TRUE(obj("PopUp").activeSelf());
    EXPECT_EQ(started("collect") + started("soft_touch"), 0);
}
