// The garbage truck, the fire truck and the helicopter as the game ships them, each doing its
// work on real physics with its own templates and a finger on its own controls: a trash can
// lifted on the hinged arm, shaken into the hopper and set down; a fire put out by the water;
// a ball rescued from high up by the hinged ladder; the lens picked up by the hook.
#include <gtest/gtest.h>

#include <string>

#include "jobs/Collectible.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "targets/Fire.h"
#include "tools/FireTruck.h"
#include "tools/FireTruckLadder.h"
#include "tools/GarbageTruck.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "tools/JobLevel.h"
#include "tools/Trashcan.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// The list ends in a comma because each test appends its own objects to it. The ground is flat at
// y 0 from -60 to 60, so heights in the tests are heights above the ground.
const char* kGround = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [2, 3, -10], "components": [{"class": "Camera", "orthographicSize": 7}]},
  {"name": "Ground", "components": [{"class": "EdgeCollider2D", "points": [[-60, 0], [60, 0]], "oneSided": true}, {"class": "TerrainInfo"}]},
)";

class VehicleTools : public JobLevel {
protected:
    // Goes through the pointer at the control's place on screen, so the control must be visible
    // and respond to touch for the press to work.
    void press(const std::string& control) { tap(pixelsOfControl(control)); }
    // Counts the garbage still in the scene. Objects already marked as destroyed can still be
    // listed by the search, so they are left out.
    int bags() {
        int n = 0;
        for (auto* c : h->findObjectsOfType<Collectible>())
            if (!c->destroyed() && c->type == ObjectType::garbage) ++n;
        return n;
    }
};

// The stages are followed in order, each with its own time limit: the lift, the can emptied, the
// bag gone, the fall, the landing. The final positions are read after the landing, since the can
// and arm are still moving before it.
TEST_F(VehicleTools, TheGarbageTruckLiftsACanOnItsArmEmptiesItAndSetsItDown) {
    // Capturing starts before the load so that the check of levels at the end covers warnings from
    // building the templates too.
    platform::LogCapture log;
    load(std::string(kGround) + R"(
      {"template": "Prefabs/Vehicles/GarbageTruck", "position": [0, 1.6]},
      {"template": "Prefabs/Targets/TrashCan", "name": "TrashCan1", "position": [-3.0, 0.6]})");
    runFor(1.5);
    auto& truck = comp<GarbageTruck>("GarbageTruck/BodyPivot/Body");
    auto& button = comp<ActionButton>("GarbageTruck/Controls/ActionButton");
    ASSERT_EQ(truck.bin.get(), &obj("TrashCan1")) << "the can behind the truck is in its reach";
    EXPECT_EQ(button.CurrentState(), ActionType::gt_lift);
    // Taken before the press, as the lift is judged against it: the arm turns towards smaller
    // angles, and has to go more than 150 degrees below this value and come back to within 5 of
    // it.
    const float armRest = comp<platform::HingeJoint2D>("Body/Arm").jointAngle();
    press("GarbageTruck/Controls/ActionButton");
    shot("lift");
    runFor(2.6);  // up, and the can opened
    shot("up");
    EXPECT_LT(comp<platform::HingeJoint2D>("Body/Arm").jointAngle(), armRest - 150)
        << "over the top";
    EXPECT_GT(obj("TrashCan1").position().y, 2.5f) << "the can rides up on the arm";
    EXPECT_TRUE(runUntil([&] { return comp<Trashcan>("TrashCan1").hasDumpedOnce; }, 1.0));
    EXPECT_TRUE(runUntil([&] { return bags() == 0; }, 1.5)) << "its bag fell into the hopper";
    EXPECT_TRUE(log.has("Updated tracking to follow garbage starting at 1"));
    EXPECT_TRUE(runUntil([&] { return log.has("ARE WE FALLING"); }, 2.0));
    EXPECT_TRUE(runUntil([&] { return comp<CarController2D>("Body").Enabled; }, 2.0)) << "landed";
    EXPECT_LT(obj("TrashCan1").position().y, 0.8f);
    EXPECT_NEAR(obj("TrashCan1").rotation(), 0, 1.0f) << "standing again";
    EXPECT_NEAR(comp<platform::HingeJoint2D>("Body/Arm").jointAngle(), armRest, 5)
        << "the arm back down";
    // One line above Info level, from loading to landing, fails the test, and its text is printed.
    for (const auto& l : log.lines()) EXPECT_EQ(l.level, platform::LogLevel::Info) << l.text;
}

// The same button turns the hose on and off. The fire hangs ahead of the truck and above it, at
// (9, 4.5), so the water has to travel there, and up to 8 s are given for it to work.
TEST_F(VehicleTools, TheFireTrucksWaterPutsOutAFireAhead) {
    load(std::string(kGround) + R"(
      {"template": "Prefabs/Vehicles/FireTruck", "position": [0, 1.6]},
      {"template": "Prefabs/Targets/Fire", "name": "Fire", "position": [9, 4.5]})");
    runFor(1.0);
    press("FireTruck/Controls/ActionButton");
    auto& truck = comp<FireTruck>("FireTruck/BodyPivot/Body");
    EXPECT_TRUE(truck.isHoseActive);
    runFor(1.0);
    shot("hose");
    // Shows that water is really coming out, apart from the flag that says the hose is active.
    EXPECT_GT(comp<platform::ParticleEmitter>("Body/Hose").particleCount(), 20);
    EXPECT_TRUE(runUntil([&] { return find("Fire") == nullptr; }, 8.0)) << "the fire is out";
    press("FireTruck/Controls/ActionButton");
    EXPECT_FALSE(truck.isHoseActive);
}

// The rescue area covers x from 0 to 1 and y from 0 to 3, where the truck stands, and this makes
// the button offer the ladder in place of the hose. The ball is kinematic so that it stays up at
// 5.2 until the ladder comes for it.
TEST_F(VehicleTools, TheFireTrucksLadderRisesOnItsHingeAndBringsTheBallDown) {
    load(std::string(kGround) + R"(
      {"template": "Prefabs/Vehicles/FireTruck", "position": [0, 1.6]},
      {"name": "Rescue", "tag": "Rescue", "position": [0.5, 0], "components": [
         {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 3], "offset": [0, 1.5]}]},
      {"template": "Prefabs/Collectibles/Ball", "name": "Ball", "position": [0.5, 5.2],
       "set": {"Rigidbody2D": {"bodyType": "Kinematic"}}})");
    runFor(1.0);
    auto& button = comp<ActionButton>("FireTruck/Controls/ActionButton");
    ASSERT_EQ(button.CurrentState(), ActionType::ft_ladder) << "in the rescue area";
    auto& ladder = comp<FireTruckLadder>("Body/Ladder");
    auto& hinge = comp<platform::HingeJoint2D>("Body/Ladder");
    // Held through a Ref because the ball is destroyed during the test: the Ref then tests as
    // empty, where a plain pointer would dangle.
    const platform::Ref<platform::Object> ball = &obj("Ball");
    press("FireTruck/Controls/ActionButton");
    EXPECT_TRUE(runUntil([&] { return ladder.riding(); }, 2.0))
        << "the rising ladder reached the ball";
    shot("rescue");
    EXPECT_GT(hinge.jointAngle(), 20) << "up on its hinge";
    // Waited for after riding began, so a small angle here means that the ladder has come down and
    // not that it has yet to rise.
    EXPECT_TRUE(runUntil([&] { return hinge.jointAngle() < 3; }, 2.0))
        << "and down again with the ball";
    EXPECT_TRUE(ball) << "it rides down";
    EXPECT_NEAR(ball->position().y, 3.35f, 0.4f) << "on the lowered ladder";
    // Once the rescue is done the button goes back to the hose, though the truck has not moved.
    EXPECT_EQ(button.CurrentState(), ActionType::ft_hose);
    EXPECT_TRUE(runUntil([&] { return !ball; }, 2.5)) << "and is gone soon after";
}

TEST_F(VehicleTools, TheHelicoptersHookPicksUpTheLens) {
    load(std::string(kGround) + R"(
      {"template": "Prefabs/Vehicles/Helicopter", "position": [0, 3.4]},
      {"template": "Prefabs/Collectibles/TelescopeLens", "name": "Lens", "position": [4.3, 0.72]})");
    runFor(0.5);
    auto& heli = comp<Helicopter>("Helicopter/BodyPivot/Body");
    auto& hook = comp<HelicopterPickUp>("Body/Hook");
    // Forward and down with the controls, as a finger would.
    const platform::Vec2 side = pixelsOfControl("Helicopter/Controls/DriveSlider");
    // The finger stays down after the slide, so the helicopter keeps flying while the next line
    // waits. It is lifted at the same point where the slide ended, 60 pixels to the right.
    pressAndSlide(side, side + platform::Vec2{60, 0}, 0.2);
    // Stops just short of the lens at x 4.3; the descent that follows brings the hook to it.
    EXPECT_TRUE(runUntil([&] { return obj("Body/Hook").position().x > 4.0f; }, 4.0));
    lift(side + platform::Vec2{60, 0});
    const platform::Vec2 up = pixelsOfControl("Helicopter/Controls/VertSlider");
    pressAndSlide(up, up + platform::Vec2{0, 50}, 0.2);
    EXPECT_TRUE(runUntil([&] { return hook.carrying.get() == &obj("Lens"); }, 4.0))
        << "the hook has it";
    lift(up + platform::Vec2{0, 50});
    shot("picked");
    EXPECT_FLOAT_EQ(comp<platform::UISlider>("Helicopter/Controls/VertSlider").value, 0);
    // Climbs by a direct call and not by the slider. The lens lay at 0.72, so a height above 2
    // afterwards means that the hook carried it up.
    heli.SmartMove(20);
    runFor(1.5);
    EXPECT_NEAR(obj("Lens").position().y, obj("Body/Hook").position().y, 1e-3f)
        << "it rides on the hook";
    EXPECT_GT(obj("Lens").position().y, 2.0f);
}

}  // namespace
