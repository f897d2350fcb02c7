// Vacuum tubes on the game's own vehicles: the entrance locks the vehicle's controls and
// drives it through with the slider at its end stop, the overlay fades in and out, the exit
// lets it go after the right wait in either direction, and the entrance takes the next
// vehicle again. The vehicle locked is always the one in use (the level's VehicleSwitch),
// never one remembered from an earlier pass; a collectible rolling in where no vehicle has
// been flips its tapOk.
#include <gtest/gtest.h>

#include <string>

#include "frontend/Pause.h"
#include "jobs/Collectible.h"
#include "jobs/EnterVacuum.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"
#include "vehicles/DragRigidbody2D.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// End East at x = 0 takes a vehicle coming from the left through to the right (isLeft false);
// end West at x = 30 takes one coming from the right back to the left.
const char* kTube = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [10, 2, -10], "components": [
     {"class": "Camera"}, {"class": "DragRigidbody2D"}]},
  {"name": "Pause", "components": [{"class": "Pause"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-80, 0], [120, 0]]},
     {"class": "TerrainInfo"}]},
  {"name": "Overlay", "components": [{"class": "Animator", "controller": "Animations/Test/Tube.json"}]},
  {"name": "East", "position": [0, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 5], "offset": [0, 2.5], "density": 0},
     {"class": "EnterVacuum", "otherSide": "@West", "isLeft": false, "dragger": "@MainCamera",
      "tunnelCanvas": "@Overlay", "pauseButton": "@Pause"}]},
  {"name": "West", "position": [30, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 5], "offset": [0, 2.5], "density": 0},
     {"class": "EnterVacuum", "otherSide": "@East", "isLeft": true, "dragger": "@MainCamera",
      "pauseButton": "@Pause"}]},
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch",
     "vehicleList": ["@DumpTruck/Body", "@GarbageTruck/Body"]}]},
  {"template": "Prefabs/Vehicles/DumpTruck", "position": [-6, 1.6]},
  {"template": "Prefabs/Vehicles/GarbageTruck", "position": [-40, 1.6]},
  {"template": "Prefabs/Collectibles/Ball", "name": "Ball", "position": [60, 1]}
)";

class Tube : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        h.content().write("Animations/Test/Tube.json", R"({
          "parameters": [{"name": "FadeIn", "type": "trigger"}, {"name": "FadeOut", "type": "trigger"}],
          "states": [{"name": "Clear"}, {"name": "Dark"}],
          "transitions": [{"from": "Any", "to": "Dark", "conditions": [{"parameter": "FadeIn"}]},
                          {"from": "Any", "to": "Clear", "conditions": [{"parameter": "FadeOut"}]}]})");
        load(kTube);
        runFor(1.0);
        VehicleSwitch::currentVehicle = VehicleType::dumptruck;
    }
    CarController2D& truck() { return comp<CarController2D>("DumpTruck/BodyPivot/Body"); }
    platform::Object& truckBody() { return obj("DumpTruck/BodyPivot/Body"); }
    platform::UISlider& slider() {
        return comp<platform::UISlider>("DumpTruck/Controls/DriveSlider");
    }
    EnterVacuum& end(const char* name) { return comp<EnterVacuum>(name); }
    bool locked(CarController2D& v) {
        return v.inTunnel && !v.vehicleControls->interactable &&
               !v.actionButtonControls->interactable && !v.tapControls->activeSelf();
    }
    // Drives the truck by its slider, as a finger would.
    void drive(float value) { slider().SetValue(value); }
};

TEST_F(Tube, TheEntranceLocksTheTruckAndDrivesItThrough) {
    drive(0.6f);
    ASSERT_TRUE(runUntil([&] { return truck().inTunnel; }, 4.0)) << "it reached the entrance";
    EXPECT_FLOAT_EQ(slider().value, 1) << "the slider at its end stop, to the right";
    EXPECT_TRUE(locked(truck()));
    EXPECT_FALSE(truck().secondarySFXObj->activeSelf());
    EXPECT_TRUE(comp<DragRigidbody2D>("MainCamera").disableDrag);
    EXPECT_FALSE(comp<Pause>("Pause").allowGamePause);
    EXPECT_TRUE(end("West").waitForVehicle);
    EXPECT_FALSE(end("East").activateOK());
    const double in = h->clock().time();
    auto& overlay = comp<platform::Animator>("Overlay");
    runFor(1.9);
    EXPECT_TRUE(overlay.isInState("Clear"));
    runFor(0.2);
    EXPECT_TRUE(overlay.isInState("Dark")) << "faded in 2 s after the entry (a tube to the right)";
    runFor(2.5);
    EXPECT_TRUE(overlay.isInState("Clear")) << "and out 2.5 s later";

    // It drives itself to the exit and is let go there 1.5 s after arriving.
    ASSERT_TRUE(runUntil([&] { return !truck().inTunnel; }, 10.0));
    EXPECT_GT(truckBody().position().x, 30);
    EXPECT_NEAR(end("West").waitToUnlock(), 1.5f, 1e-6f);
    EXPECT_GT(h->clock().time() - in, 1.5);
    EXPECT_FALSE(locked(truck()));
    EXPECT_TRUE(truck().vehicleControls->interactable);
    EXPECT_TRUE(truck().secondarySFXObj->activeSelf());
    EXPECT_FALSE(comp<DragRigidbody2D>("MainCamera").disableDrag);
    EXPECT_TRUE(comp<Pause>("Pause").allowGamePause);
    EXPECT_FALSE(end("West").waitForVehicle);
    EXPECT_FALSE(end("East").waitForVehicle);
    EXPECT_TRUE(end("East").activateOK()) << "the entrance takes the next vehicle";
    EXPECT_FLOAT_EQ(slider().value, 1) << "the slider keeps its value until moved";
}

TEST_F(Tube, GoingLeftAtSpeedWaitsOneAndAHalfSecondsNotThree) {
    // Through to the right first, then back through the tube to the left.
    drive(0.6f);
    ASSERT_TRUE(runUntil([&] { return truck().inTunnel; }, 4.0));
    ASSERT_TRUE(runUntil([&] { return !truck().inTunnel; }, 10.0));
    drive(0);
    runFor(1.5);  // out of the exit's area, then stopped
    drive(-0.8f);
    ASSERT_TRUE(runUntil([&] { return truck().inTunnel; }, 6.0)) << "it drove back in";
    EXPECT_FLOAT_EQ(slider().value, -1) << "the slider at its end stop, to the left";
    double arrived = -1;
    platform::LogCapture log;
    ASSERT_TRUE(runUntil(
        [&] {
            if (arrived < 0 && log.has("Wait time set to 1.5")) arrived = h->clock().time();
            if (arrived < 0 && log.has("Wait time set to 3")) arrived = -2;
            return !truck().inTunnel || arrived == -2;
        },
        12.0));
    EXPECT_FALSE(log.has("Wait time set to 3")) << "a leftward vehicle at speed waits 1.5 s";
    EXPECT_GT(arrived, 0);
    EXPECT_LT(truckBody().position().x, 0);
}

TEST(TubeRelease, TheWaitGoesByTheSpeedsSizeAndTheVehicle) {
    struct Case {
        float speed;
        bool helicopter;
        float wait;
    };
    const Case cases[] = {{0.5f, false, 3},     {1.0f, false, 3},  {2.0f, false, 1.5f},
                          {-2.0f, false, 1.5f}, {-0.5f, false, 3}, {-1.0f, false, 3},
                          {6.0f, true, 3},      {-6.0f, true, 3},  {0, true, 3}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EnterVacuum::releaseWait(c.speed, c.helicopter), c.wait)
            << c.speed << (c.helicopter ? " helicopter" : " truck");
}

TEST_F(Tube, ACollectibleLocksTheVehicleInUseNeverAStaleOne) {
    // The dump truck goes through: both ends remember a vehicle was there.
    drive(0.6f);
    ASSERT_TRUE(runUntil([&] { return truck().inTunnel; }, 4.0));
    ASSERT_TRUE(runUntil([&] { return !truck().inTunnel; }, 10.0));
    drive(0);
    runFor(1.0);
    // The player takes the garbage truck (it is far away, standing still).
    obj("DumpTruck").setActive(false);
    VehicleSwitch::currentVehicle = VehicleType::garbagetruck;
    auto& garbage = comp<CarController2D>("GarbageTruck/BodyPivot/Body");
    // A ball rolls into the east end.
    platform::Object& ball = obj("Ball");
    ball.setPosition(platform::Vec2{-1.5f, 1});
    ball.getComponent<platform::Rigidbody2D>()->setVelocity({4, 0});
    ASSERT_TRUE(runUntil([&] { return !end("East").activateOK(); }, 2.0));
    EXPECT_EQ(end("East").vehicle(), &garbage) << "the vehicle in use";
    EXPECT_TRUE(garbage.inTunnel);
    EXPECT_FALSE(truck().inTunnel) << "not the dump truck remembered from before";
}

TEST_F(Tube, ACollectibleWhereNoVehicleHasBeenFlipsItsTapOk) {
    auto& c = comp<Collectible>("Ball");
    platform::Object& ball = obj("Ball");
    ASSERT_TRUE(c.tapOk);
    for (bool expected : {false, true}) {
        ball.setPosition(platform::Vec2{28.5f, 1});
        ball.getComponent<platform::Rigidbody2D>()->setVelocity({4, 0});
        runFor(1.0);
        EXPECT_EQ(c.tapOk, expected);
    }
    EXPECT_FALSE(truck().inTunnel);
}

TEST(TubeAlone, AnEndWithoutItsPartsLocksWhatItCan) {
    testing_support::HeadlessEngine h;
    platform::Object& v = h->createObject("Vehicle");
    auto* car = v.addComponent<CarController2D>();
    car->isHelicopter = true;
    auto* tube = h->createObject("End").addComponent<EnterVacuum>();
    h.frames(1);
    platform::LogCapture log;
    // A vehicle with no controls, an end with no other end, no dragger, no overlay, no pause.
    platform::Collider2D* own = v.addComponent<platform::BoxCollider2D>();
    tube->onTriggerEnter2D(*own);
    EXPECT_TRUE(car->inTunnel);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no other end"));
}

}  // namespace
