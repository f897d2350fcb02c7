// The helicopter on real physics: it flies by its two controls and hovers still when both are
// let go; its hook picks up the first collectible it touches and carries it (kinematic, a
// trigger, tagged "Player", riding at the hook); a landing after a flight puts the load down,
// a tap on the load too, a tube's lock holds it; a spin ending takes the load away, and does
// nothing without one. A hanging load shows no hint arrow. A carried load does not wear
// obstacles down. Dust near the ground, and the site areas that show an arrow or make it climb.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogue/AudioCueController.h"
#include "jobs/Collectible.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Rigidbody2D.h"
#include "platform/ShapeRenderer.h"
#include "platform/UISlider.h"
#include "targets/Breakable.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "tools/HelicopterPutDown.h"
#include "tools/JobLevel.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

const char* kSpin =
    R"({"parameters": [{"name": "Spin", "type": "trigger"}], "states": [{"name": "Still"}]})";

// The ground; the helicopter parked on it at x = 0 (skids at its feet, the hook below them, the
// stand-in for a load's weight between them, the landing sensor from the skids down past the hook,
// so it crosses the ground line whether the skids or a load's stand-in rest on it, the dust) with
// its two controls; a lens lying at x = 10 and a cow at x = 12; an obstacle floating at x = 30, 6
// units up; the arrow and climb areas far up.
const char* kLevel = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 3, -10], "components": [{"class": "Camera", "orthographicSize": 8}]},
  {"name": "Ground", "components": [{"class": "EdgeCollider2D", "points": [[-80, 0], [80, 0]]}, {"class": "TerrainInfo"}]},
  {"name": "Cues", "components": [{"class": "AudioCueController", "cowHelicopterCues": ["@Cues/Moo"]}],
   "children": [{"name": "Moo", "components": [{"class": "NewTextBoxMessage", "enterText": "zv_cue_cow_he_01"}]}]},
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
     {"name": "Vert", "components": [{"class": "UIRect"}, {"class": "UISlider", "minValue": -20, "maxValue": 20,
        "onValueChanged": [{"target": "@Heli", "class": "Helicopter", "call": "SmartMove"}]}]},
     {"name": "Horz", "components": [{"class": "UIRect"}, {"class": "UISlider", "minValue": -20, "maxValue": 20,
        "onValueChanged": [{"target": "@Heli", "class": "Helicopter", "call": "SmartMoveHorizontal"}]}]}]},
  {"name": "Heli", "tag": "Player", "position": [0, 0.85], "components": [
     {"class": "Rigidbody2D", "mass": 3, "gravityScale": 0, "linearDamping": 1.5, "freezeRotation": true},
     {"class": "BoxCollider2D", "size": [2, 0.4], "offset": [0, -0.6]},
     {"class": "CarController2D", "isHelicopter": true, "vehicleID": "helicopter", "vehicleControls": "@Canvas/Horz",
      "vehicleControlsVert": "@Canvas/Vert"},
     {"class": "Helicopter", "hPickUp": "@Heli/Hook", "hPutDown": "@Heli/Sensor"}],
   "children": [
     {"name": "Hook", "position": [0, -1.4], "components": [
        {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.4},
        {"class": "HelicopterPickUp", "pickupCollider": "@Heli/Stand", "heliCollider": "@Heli",
         "vertControls": "@Canvas/Vert", "horzControls": "@Canvas/Horz"}]},
     {"name": "Stand", "active": false, "position": [0, -0.85], "components": [{"class": "BoxCollider2D", "size": [1, 0.3]}]},
     {"name": "Sensor", "position": [0, -1.35], "components": [
        {"class": "BoxCollider2D", "isTrigger": true, "size": [1.6, 1.3]}, {"class": "HelicopterPutDown", "pickUp": "@Heli/Hook"}]},
     {"name": "Dust", "position": [0, -1.2], "components": [
        {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 1.6]},
        {"class": "ParticleEmitter", "rate": 20}, {"class": "HelicopterFX"}]}]},
  {"name": "Lens", "tag": "Deliver", "position": [10, 0.31], "components": [
     {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "size": [0.6, 0.6]},
     {"class": "Animator", "controller": "Animations/Test/Spin.json"},
     {"class": "ShapeRenderer", "orderInLayer": 15}, {"class": "Collectible", "type": "telescope_lens"}],
   "children": [{"name": "Rim", "components": [{"class": "CircleCollider2D", "radius": 0.32}]}]},
  {"name": "Cow", "tag": "Deliver", "position": [12, 0.31], "components": [
     {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "size": [0.6, 0.6]}, {"class": "Collectible", "type": "cow"}]},
  {"name": "Block", "position": [30, 6], "components": [
     {"class": "Rigidbody2D", "mass": 100, "gravityScale": 0, "linearDamping": 5}, {"class": "BoxCollider2D", "size": [1, 1]},
     {"class": "Breakable"}]},
  {"name": "HintArrow", "tag": "Hint", "position": [0, 500]},
  {"name": "Arrow", "active": false},
  {"name": "ArrowArea", "position": [0, 40], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [8, 8]}, {"class": "HelicopterDirectionArrows", "arrow": "@Arrow"}]},
  {"name": "Climb", "position": [0, 60], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [8, 8]}, {"class": "HelicopterAutoPilot"}]}
)";

class Heli : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        h.content().write("Animations/Test/Spin.json", kSpin);
        load(kLevel);
        frames(2);
    }
    Helicopter& heli() { return comp<Helicopter>("Heli"); }
    HelicopterPickUp& hook() { return comp<HelicopterPickUp>("Heli/Hook"); }
    HelicopterPutDown& sensor() { return comp<HelicopterPutDown>("Heli/Sensor"); }
    platform::Rigidbody2D& body() { return comp<platform::Rigidbody2D>("Heli"); }
    platform::UISlider& vert() { return comp<platform::UISlider>("Canvas/Vert"); }
    platform::UISlider& horz() { return comp<platform::UISlider>("Canvas/Horz"); }
    // Puts the helicopter at a place (still), and lets the contacts be heard.
    void place(platform::Vec2 at, double seconds = 0.1) {
        obj("Heli").setPosition(at);
        body().setVelocity({0, 0});
        body().wakeUp();  // as if it had flown there
        runFor(seconds);
    }
    // Lifted off its parking place, then down over the lens until the hook has it.
    void pickUpLens() {
        place({0, 4}, 0.7);  // off the ground for more than 0.5 s: the sensor is armed
        place({10, 2.3f}, 0.3);
        ASSERT_EQ(hook().carrying.get(), &obj("Lens"));
    }
};

// --- flight --------------------------------------------------------------------------------

TEST_F(Heli, TheControlsFlyItAndLettingGoLeavesItHovering) {
    vert().SetValue(20);
    runFor(1.0);
    const platform::Vec2 climb = body().velocity();
    EXPECT_GT(climb.y, 2.0f) << "it climbs";
    EXPECT_NEAR(climb.x, 0, 1e-3f);
    horz().SetValue(20);
    runFor(1.0);
    EXPECT_GT(body().velocity().x, 2.0f) << "and flies forward";
    const float y = obj("Heli").position().y;
    vert().SetValue(0);
    EXPECT_NEAR(body().velocity().y, 0, 1e-4f) << "vertical motion stops at once";
    horz().SetValue(0);
    EXPECT_NEAR(body().velocity().x, 0, 1e-4f);
    runFor(1.0);
    EXPECT_NEAR(obj("Heli").position().y, y, 0.05f) << "it hovers";
    EXPECT_NEAR(body().velocity().x, 0, 1e-3f);
}

TEST_F(Heli, ItsSpeedIsHeldToItsMaximum) {
    heli().maxSpeed = 3;
    place({0, 10});
    heli().SmartMove(20);
    heli().SmartMoveHorizontal(20);
    runFor(1.0);
    const platform::Vec2 v = body().velocity();
    EXPECT_LE(std::hypot(v.x, v.y), 3.0f * 1.06f) << "at most one step's push above it";
    EXPECT_GT(std::hypot(v.x, v.y), 2.5f);
    heli().Brake("both");
    EXPECT_FLOAT_EQ(body().velocity().x, 0);
    EXPECT_FLOAT_EQ(body().velocity().y, 0);
}

// --- the hook ------------------------------------------------------------------------------

TEST_F(Heli, TheHookPicksUpTheLensAndCarriesIt) {
    vert().SetValue(5);
    horz().SetValue(5);
    pickUpLens();
    auto& lens = obj("Lens");
    EXPECT_TRUE(comp<platform::Rigidbody2D>("Lens").isKinematic());
    EXPECT_TRUE(comp<platform::BoxCollider2D>("Lens").isTrigger());
    EXPECT_TRUE(lens.compareTag("Player")) << "it counts as part of the vehicle";
    EXPECT_EQ(comp<Collectible>("Lens").attachedHelicopter.get(), &obj("Heli/Hook"));
    EXPECT_EQ(comp<platform::ShapeRenderer>("Lens").orderInLayer, HelicopterPickUp::kCarriedOrder);
    EXPECT_FLOAT_EQ(vert().value, 0) << "the controls are let go";
    EXPECT_FLOAT_EQ(horz().value, 0);
    EXPECT_EQ(lens.parent(), &obj("Heli/Hook"));
    EXPECT_TRUE(obj("Heli/Stand").activeSelf()) << "the stand-in hangs under the helicopter";
    EXPECT_TRUE(comp<platform::BoxCollider2D>("Heli").isTrigger());
    // It flies away with the lens.
    heli().SmartMove(15);
    heli().SmartMoveHorizontal(15);
    runFor(1.0);
    const platform::Vec3 at = obj("Heli/Hook").position();
    EXPECT_GT(at.y, 1.5f) << "it rose";
    EXPECT_NEAR(lens.position().x, at.x, 1e-3f);
    EXPECT_NEAR(lens.position().y, at.y, 1e-3f);
}

TEST_F(Heli, AHangingLoadHasNoHintArrowUntilItLandsAgain) {
    obj("Lens").setPosition(platform::Vec2{0.5f, 0.31f});  // under the parked helicopter
    runFor(0.7);
    auto& lens = comp<Collectible>("Lens");
    ASSERT_NE(lens.hintArrow(), nullptr) << "lying on the ground it shows one";
    place({0.3f, 1.6f}, 0.3);  // the hook takes it; the sensor is not armed yet
    ASSERT_EQ(hook().carrying.get(), &obj("Lens"));
    EXPECT_EQ(lens.hintArrow(), nullptr) << "it would stand on the helicopter";
    runFor(1.0);  // hanging low, its rim on the ground
    EXPECT_EQ(lens.hintArrow(), nullptr);
    EXPECT_FALSE(lens.preparingHint());
    place({0.3f, 5}, 0.7);
    place({0.3f, 1.95f}, 0.2);  // put down
    ASSERT_TRUE(hook().carrying.empty());
    runFor(1.5);
    EXPECT_NE(lens.hintArrow(), nullptr) << "back on the ground";
}

TEST_F(Heli, ASecondLoadTouchingTheHookIsIgnored) {
    pickUpLens();
    place({12, 2.3f}, 0.3);  // over the cow
    EXPECT_EQ(hook().carrying.get(), &obj("Lens"));
    EXPECT_FALSE(comp<platform::Rigidbody2D>("Cow").isKinematic());
}

TEST_F(Heli, ACowPickedUpSaysACowLine) {
    place({0, 4}, 0.7);
    auto* cues = AudioCueController::instance.get();
    ASSERT_NE(cues, nullptr);
    place({12, 2.3f}, 0.3);
    EXPECT_EQ(hook().carrying.get(), &obj("Cow"));
    EXPECT_GT(cues->cueTimer(), 14.0f) << "a cow line played";
}

TEST_F(Heli, ALandingAfterAFlightPutsTheLoadDownAndGivesItBackWhatItHad) {
    pickUpLens();
    place({20, 6}, 0.7);
    EXPECT_TRUE(sensor().dropOK);
    place({20, 1.95f}, 0.2);  // down: the sensor touches the ground
    auto& lens = obj("Lens");
    EXPECT_TRUE(hook().carrying.empty());
    EXPECT_EQ(lens.parent(), nullptr);
    EXPECT_FALSE(comp<platform::Rigidbody2D>("Lens").isKinematic());
    EXPECT_FALSE(comp<platform::BoxCollider2D>("Lens").isTrigger());
    EXPECT_FALSE(comp<platform::CircleCollider2D>("Lens/Rim").isTrigger()) << "untouched";
    EXPECT_TRUE(lens.compareTag("Deliver"));
    EXPECT_EQ(comp<platform::ShapeRenderer>("Lens").orderInLayer, 15);
    EXPECT_TRUE(comp<Collectible>("Lens").attachedHelicopter.empty());
    EXPECT_FALSE(obj("Heli/Stand").activeSelf());
    EXPECT_FALSE(comp<platform::BoxCollider2D>("Heli").isTrigger());
    runFor(1.0);
    EXPECT_LT(lens.position().y, 0.5f) << "it fell to the ground";
}

TEST_F(Heli, TakingOffWithALoadPickedUpOnTheGroundDoesNotDropIt) {
    obj("Lens").setPosition(platform::Vec2{0.5f, 0.31f});  // under the parked helicopter
    place({0.3f, 1.6f}, 0.3);
    ASSERT_EQ(hook().carrying.get(), &obj("Lens"));
    place({0.3f, 3.5f}, 0.3);  // up, and down again within half a second
    place({0.3f, 1.95f}, 0.2);
    EXPECT_EQ(hook().carrying.get(), &obj("Lens")) << "not armed yet";
    place({0.3f, 5}, 0.7);
    place({0.3f, 1.95f}, 0.2);
    EXPECT_TRUE(hook().carrying.empty()) << "after a real flight it is put down";
}

TEST_F(Heli, EveryLandingAfterAFlightPutsTheLoadDown) {
    // An empty landing uses the sensor's arming; leaving that ground arms it again.
    place({0, 5}, 0.7);
    place({0, 1.0}, 0.2);
    EXPECT_FALSE(sensor().dropOK);
    EXPECT_EQ(sensor().groundObj.get(), &obj("Ground"));
    pickUpLens();
    place({20, 6}, 0.7);
    place({20, 1.95f}, 0.2);
    EXPECT_TRUE(hook().carrying.empty());
}

TEST_F(Heli, ATubesLockHoldsTheLoadThroughALandingAndATap) {
    pickUpLens();
    hook().lockDrop = true;
    place({20, 6}, 0.7);
    place({20, 1.95f}, 0.2);
    EXPECT_EQ(hook().carrying.get(), &obj("Lens"));
    EXPECT_FALSE(sensor().dropOK) << "the landing still used the arming";
    // A corner of the lens (the rim's circle does not reach it), in view.
    obj("MainCamera").setPosition(platform::Vec3{20, 2, -10});
    frames(1);
    auto corner = [&] { return obj("Lens").position().xy() + platform::Vec2{0.27f, 0.27f}; };
    tap(pixelsOf(corner()));
    EXPECT_EQ(hook().carrying.get(), &obj("Lens"));
    hook().lockDrop = false;
    tap(pixelsOf(corner()));
    EXPECT_TRUE(hook().carrying.empty()) << "a tap on the load lets it go";
}

TEST_F(Heli, ASpinWithoutALoadDoesNothingAndWithOneTakesItAway) {
    platform::LogCapture log;
    hook().Spin();
    runFor(2.0);
    EXPECT_FALSE(hook().isSequenceRunning("KillSpin"));
    pickUpLens();
    hook().Spin();
    EXPECT_TRUE(comp<platform::Animator>("Lens").getBool("Spin"));
    const platform::Ref<platform::Object> lens = &obj("Lens");
    runFor(1.4);
    EXPECT_TRUE(lens);
    runFor(0.2);
    EXPECT_FALSE(lens) << "gone 1.5 s later";
    EXPECT_TRUE(hook().carrying.empty());
    EXPECT_FALSE(obj("Heli/Stand").activeSelf()) << "the hook is empty again";
    EXPECT_FALSE(comp<platform::BoxCollider2D>("Heli").isTrigger());
    for (const auto& l : log.lines()) EXPECT_NE(l.level, platform::LogLevel::Error) << l.text;
}

TEST_F(Heli, ACarriedLoadDoesNotWearAnObstacleDown) {
    pickUpLens();
    auto& block = comp<Breakable>("Block");
    ASSERT_FLOAT_EQ(block.health, 1);
    // The lens (its rim still solid) pressed down into the obstacle, the helicopter above it.
    const platform::Vec3 was = obj("Block").position();
    place({30, 8.0f}, 0.1);
    heli().SmartMove(-8);
    runFor(0.5);
    const platform::Vec3 now = obj("Block").position();
    ASSERT_LT(now.y, was.y - 0.1f) << "the lens pushed it down";
    EXPECT_FLOAT_EQ(block.health, 1) << "the load is tagged Player, but it is no vehicle";
    // The helicopter's own body against it wears it down.
    hook().Drop();
    obj("Lens").setPosition(platform::Vec2{50, 1});
    heli().SmartMove(-8);
    runFor(1.0);
    EXPECT_LT(block.health, 1);
}

// --- dust and areas --------------------------------------------------------------------------

TEST_F(Heli, DustRisesNearTheGroundOnly) {
    auto& dust = comp<platform::ParticleEmitter>("Heli/Dust");
    EXPECT_TRUE(dust.isPlaying()) << "parked";
    place({0, 6}, 0.2);
    EXPECT_FALSE(dust.isPlaying());
    place({0, 1.8f}, 0.2);
    EXPECT_TRUE(dust.isPlaying());
}

TEST_F(Heli, AnArrowShowsWhileTheHelicopterIsInItsArea) {
    place({0, 40});
    EXPECT_TRUE(obj("Arrow").activeSelf());
    obj("Heli/Sensor").setActive(false);  // one of its colliders leaves
    frames(2);
    EXPECT_TRUE(obj("Arrow").activeSelf());
    place({0, 20});
    EXPECT_FALSE(obj("Arrow").activeSelf());
}

TEST_F(Heli, TheClimbAreaPushesTheHeightControlToItsTop) {
    place({0, 60});
    EXPECT_FLOAT_EQ(vert().value, 20);
    runFor(0.5);
    EXPECT_GT(body().velocity().y, 1.0f);
}

}  // namespace
