// The garbage truck and its trash cans on real physics: a standing can coming into the truck's
// reach offers the lift, only that can leaving takes it back; the lift pulls the can onto the
// arm, carries it up, shakes its contents into the hopper and lets it fall, and the truck
// drives again once the can has landed (or at once when there was nothing to drop). The cans
// answer taps (the raccoon first, then pieces of garbage), take pieces back, and the scene's
// can sounds and the hopper's job lines skip what is not there.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/ShapeRenderer.h"
#include "tools/Garbage.h"
#include "tools/GarbageTruck.h"
#include "tools/GarbageTruckJobText.h"
#include "tools/JobLevel.h"
#include "tools/Spies.h"
#include "tools/Trashcan.h"
#include "tools/TrashcanAudioController.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::CounterSpy;
using tools_test::JobLevel;
using tools_test::RaccoonSpy;

namespace {

// The can's lid and the arm: the arm's "Up" lifts it over the hopper in 1 s, "Down" brings it
// back (the test's stand-in for the truck's hinged arm: the can must follow either way).
const char* kCanAnim =
    R"({"parameters": [{"name": "Open", "type": "bool"}, {"name": "Close", "type": "bool"}],
                           "states": [{"name": "Still"}]})";
const char* kArmAnim = R"({
  "parameters": [{"name": "Up", "type": "trigger"}, {"name": "Down", "type": "trigger"}],
  "clips": {
    "up": {"length": 1, "tracks": [{"property": "position.x", "keys": [[0, -3.2], [1, -1.5]]},
                                   {"property": "position.y", "keys": [[0, 1.0], [1, 3.4]]}]},
    "down": {"length": 1, "tracks": [{"property": "position.x", "keys": [[0, -1.5], [1, -3.2]]},
                                     {"property": "position.y", "keys": [[0, 3.4], [1, 1.0]]}]}},
  "states": [{"name": "Rest"}, {"name": "Raised", "clip": "up"}, {"name": "Lowered", "clip": "down"}],
  "transitions": [{"from": "Any", "to": "Raised", "conditions": [{"parameter": "Up"}]},
                  {"from": "Any", "to": "Lowered", "conditions": [{"parameter": "Down"}]}]})";

// A piece of garbage: it falls, it has a trigger of its own, and a tapped-out one jumps 2 units
// to the right of where it appeared.
const char* kBag = R"({"object": {"name": "Bag", "components": [
    {"class": "Rigidbody2D", "gravityScale": 1}, {"class": "BoxCollider2D", "size": [0.4, 0.4]},
    {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.3},
    {"class": "Collectible", "type": "nonspecific"}, {"class": "Garbage", "destination": "@Bag/Landing"}],
  "children": [{"name": "Landing", "position": [2, 0]}]}})";

// The ground; a truck (kinematic: it moves only when the test moves it) with its reach at the
// back, the arm, the hopper, the puff and the action button; a can standing in reach with a
// raccoon; a second can far off without one; the job lines; the can sounds.
const char* kLevel = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera", "orthographicSize": 6}]},
  {"name": "Ground", "components": [{"class": "EdgeCollider2D", "points": [[-60, 0], [60, 0]]}, {"class": "TerrainInfo"}]},
  {"name": "Box", "components": [{"class": "NewTextBox"}]},
  {"name": "Button", "components": [{"class": "ActionButton", "initialState": "gt_crush", "playerVehicle": "@Truck"}]},
  {"name": "Truck", "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "vehicleID": "garbagetruck",
      "actionButton": "@Button", "AddOnObj": "@Truck/Arm"},
     {"class": "GarbageTruck", "arm": "@Truck/Arm", "garbagePuff": "@Truck/Puff"}],
   "children": [
     {"name": "Reach", "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [1.6, 2], "offset": [-3.2, 1]}]},
     {"name": "Arm", "position": [-3.2, 1.0], "components": [{"class": "Animator", "controller": "Animations/Test/Arm.json"}]},
     {"name": "Hopper", "position": [-1.5, 1.8], "components": [
        {"class": "BoxCollider2D", "isTrigger": true, "size": [2, 1.2]},
        {"class": "DumpTruckBed", "dt": "@Truck", "vehicle": "@Truck", "gtText": "@Lines"}]},
     {"name": "Puff", "active": false}]},
  {"name": "Raccoon", "components": [{"class": "RaccoonSpy"}]},
  {"name": "Counter", "components": [{"class": "CounterSpy"}]},
  {"name": "Can", "position": [-3.2, 0.6], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]},
     {"class": "Animator", "controller": "Animations/Test/Can.json"},
     {"class": "Trashcan", "bagBox": "@Can/BagBox", "innerCollider": "@Can/Inner", "raccoon": "@Raccoon",
      "objectInside": "Prefabs/Test/Bag", "dropZone": "@Can/Zone", "trashSpawnPoint": "@Can/Spawn",
      "back": "@Can/Back", "onDumped": [{"target": "@Counter", "call": "Count"}]}],
   "children": [
     {"name": "BagBox", "position": [0, 0, 0.1], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]}]},
     {"name": "Inner", "active": false, "components": [{"class": "BoxCollider2D", "size": [0.7, 1.1]}]},
     {"name": "Back", "components": [{"class": "ShapeRenderer", "size": [0.8, 1.2], "orderInLayer": 2}]},
     {"name": "Zone", "position": [0.8, 0.4]},
     {"name": "Spawn", "position": [0, 0.5]}]},
  {"name": "FarCan", "position": [20, 0.6], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]},
     {"class": "Animator", "controller": "Animations/Test/Can.json"},
     {"class": "Trashcan", "bagBox": "@FarCan/BagBox", "objectInside": "Prefabs/Test/Bag", "dropZone": "@FarCan/Zone"}],
   "children": [
     {"name": "BagBox", "position": [0, 0, 0.1], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]}]},
     {"name": "Zone", "position": [0.8, 0.4]}]},
  {"name": "Lines", "components": [{"class": "GarbageTruckJobText", "text": ["@Lines/First", "@Lines/Last"]}],
   "children": [
     {"name": "First", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_office_gt_cans_intro"}]},
     {"name": "Last", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_office_gt_cans_done"}]}]},
  {"name": "CanSounds", "components": [{"class": "AudioSource"},
     {"class": "TrashcanAudioController", "audioSource": "@CanSounds",
      "randomBinSounds": ["Audio/Vehicles/crash.ogg", "Audio/Vehicles/brake.ogg"],
      "specificBinSounds": ["Audio/Vehicles/beep.ogg"]}]}
)";

class Garbage : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        h.content().write("Animations/Test/Can.json", kCanAnim);
        h.content().write("Animations/Test/Arm.json", kArmAnim);
        h.writeTemplate("Prefabs/Test/Bag", kBag);
        load(kLevel);
        frames(2);  // the overlap of the can and the reach is heard after the first step
    }
    GarbageTruck& truck() { return comp<GarbageTruck>("Truck"); }
    ActionButton& button() { return comp<ActionButton>("Button"); }
    CarController2D& car() { return comp<CarController2D>("Truck"); }
    Trashcan& can() { return comp<Trashcan>("Can"); }
    int bags() {
        int n = 0;
        for (auto* g : h->findObjectsOfType<wheelwise::Garbage>()) n += g->destroyed() ? 0 : 1;
        return n;
    }
};

// --- reach -------------------------------------------------------------------------------------

TEST_F(Garbage, AStandingCanInReachOffersTheLift) {
    EXPECT_EQ(truck().bin.get(), &obj("Can"));
    EXPECT_EQ(button().CurrentState(), ActionType::gt_lift);
}

TEST_F(Garbage, OnlyTheCanLeavingTakesTheLiftAway) {
    // A piece of garbage drops into the truck's reach while the can stands there, and is
    // carried off again.
    platform::Object* bag = h->instantiate("Prefabs/Test/Bag", {-3.2f, 1.5f}, 0);
    ASSERT_NE(bag, nullptr);
    runFor(0.3);
    bag->setPosition(platform::Vec2{-20, 1});
    runFor(0.2);
    EXPECT_EQ(truck().bin.get(), &obj("Can")) << "another body leaving changes nothing";
    EXPECT_EQ(button().CurrentState(), ActionType::gt_lift);
    // The truck drives on: the can leaves its reach.
    obj("Truck").setPosition(platform::Vec2{6, 0});
    frames(3);
    EXPECT_TRUE(truck().bin.empty());
    EXPECT_EQ(button().CurrentState(), ActionType::gt_crush);
}

TEST_F(Garbage, AFallingCanIsNotTakenAndTheWasherKeepsItsButton) {
    obj("Truck").setPosition(platform::Vec2{6, 0});
    frames(3);
    ASSERT_TRUE(truck().bin.empty());
    // Falling: its body is dynamic.
    comp<platform::Rigidbody2D>("Can").setBodyType(platform::BodyType::Dynamic);
    obj("Truck").setPosition(platform::Vec2{0, 0});
    frames(2);
    EXPECT_TRUE(truck().bin.empty()) << "a falling can is not taken";
    // Standing again, while the button wipes the screen.
    comp<platform::Rigidbody2D>("Can").setBodyType(platform::BodyType::Kinematic);
    obj("Can").setPosition(platform::Vec2{-3.2f, 0.6f});
    obj("Truck").setPosition(platform::Vec2{6, 0});
    frames(3);
    button().ChangeState(ActionType::all_wash, true, true);
    obj("Truck").setPosition(platform::Vec2{0, 0});
    frames(3);
    EXPECT_EQ(truck().bin.get(), &obj("Can")) << "taken as the can in reach";
    EXPECT_EQ(button().CurrentState(), ActionType::all_wash) << "the wiper stays";
}

// --- the lift ----------------------------------------------------------------------------------

TEST_F(Garbage, TheLiftCarriesTheCanUpShakesItIntoTheHopperAndSetsItDown) {
    platform::LogCapture log;
    button().PreformAction(false);
    EXPECT_TRUE(log.has("Grab"));
    EXPECT_EQ(comp<RaccoonSpy>("Raccoon").jumps, 1) << "the grab scares the raccoon out";
    EXPECT_TRUE(truck().hook);
    runFor(0.2);
    EXPECT_FALSE(truck().hook);
    EXPECT_EQ(obj("Can").parent(), &obj("Truck/Arm")) << "the can rides on the arm";
    runFor(1.9);  // the arm has gone up
    const platform::Vec3 tip = obj("Truck/Arm").position();
    EXPECT_NEAR(obj("Can").position().x, tip.x, 1e-4f);
    EXPECT_NEAR(obj("Can").position().y, tip.y, 1e-4f) << "up with the arm";
    EXPECT_GT(tip.y, 3.0f);
    EXPECT_FALSE(car().Enabled) << "the truck stands while it lifts";
    runFor(1.2);  // shaken out at 3 s: the piece falls into the hopper
    EXPECT_EQ(comp<CounterSpy>("Counter").count, 1) << "the site hears a can emptied";
    EXPECT_TRUE(can().hasDumpedOnce);
    EXPECT_EQ(comp<platform::ShapeRenderer>("Can/Back").orderInLayer, Trashcan::kBehindHopperOrder);
    EXPECT_TRUE(runUntil([&] { return bags() == 0; }, 1.0)) << "the hopper swallowed the piece";
    EXPECT_TRUE(obj("Truck/Puff").activeSelf()) << "with a puff";
    EXPECT_TRUE(runUntil([&] { return log.has("ARE WE FALLING"); }, 1.5));
    EXPECT_EQ(obj("Can").parent(), nullptr);
    EXPECT_EQ(button().CurrentState(), ActionType::gt_crush);
    EXPECT_FALSE(button().locked());
    EXPECT_FALSE(car().Enabled) << "not before the can has landed";
    EXPECT_TRUE(runUntil([&] { return car().Enabled; }, 2.0)) << "it lands and the truck drives";
    EXPECT_TRUE(comp<platform::Rigidbody2D>("Can").isKinematic());
    EXPECT_NEAR(obj("Can").rotation(), 0, 1e-3f);
    EXPECT_TRUE(obj("Can/BagBox").activeSelf());
    EXPECT_FALSE(obj("Can/Inner").activeSelf());
    EXPECT_LT(obj("Can").position().y, 0.7f) << "on the ground";
}

TEST_F(Garbage, OfTwoCansInReachTheFullOneIsOfferedNext) {
    h.writeTemplate("Prefabs/Test/Can2", R"({"object": {"name": "Can2", "components": [
       {"class": "Rigidbody2D", "bodyType": "Kinematic"},
       {"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]},
       {"class": "Trashcan", "bagBox": "@Can2/BagBox", "objectInside": "Prefabs/Test/Bag", "allowDumpOnce": true}],
     "children": [{"name": "BagBox", "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [0.8, 1.2]}]}]}})");
    can().allowDumpOnce = true;
    h->instantiate("Prefabs/Test/Can2", {-2.7f, 0.6f}, 0);  // beside the first, in reach too
    frames(2);
    ASSERT_EQ(truck().bin.get(), &obj("Can")) << "the first one stays offered";
    button().PreformAction(false);
    ASSERT_TRUE(runUntil([&] { return car().Enabled && !truck().dropping; }, 8.0));
    frames(3);
    EXPECT_EQ(truck().bin.get(), &obj("Can2")) << "the emptied can gives way to the full one";
    EXPECT_EQ(button().CurrentState(), ActionType::gt_lift);
}

TEST_F(Garbage, DroppingWithoutACanLetsTheTruckDriveAgain) {
    car().Enabled = false;  // the lift stopped the drive, and the can went before the drop
    truck().bin.reset();
    truck().DropTrash();
    EXPECT_TRUE(car().Enabled);
}

TEST_F(Garbage, ACanWithoutItsOwnComponentIsLetGoAndTheTruckDrivesAtOnce) {
    platform::Object& box = h->createObject("Box");
    truck().bin = &box;
    box.setParent(&obj("Truck/Arm"));
    car().Enabled = false;
    truck().DropTrash();
    EXPECT_EQ(box.parent(), nullptr);
    EXPECT_TRUE(car().Enabled);
}

TEST_F(Garbage, TheCompactorCrunchesOnceForPressesWithinThreeSeconds) {
    truck().UseCompactor();
    runFor(1.0);
    truck().UseCompactor();
    EXPECT_TRUE(truck().compactorSFXOnce);
    runFor(2.1);
    EXPECT_FALSE(truck().compactorSFXOnce) << "one crunch, 3 s after the first press";
    EXPECT_TRUE(obj("Truck/Puff").activeSelf());
    truck().ActivatePuff();  // the hopper swallows a piece meanwhile: not prolonged
    runFor(1.0);
    EXPECT_FALSE(obj("Truck/Puff").activeSelf()) << "1 s after it came";
}

// --- the cans ----------------------------------------------------------------------------------

TEST_F(Garbage, TapsScareTheRaccoonFirstThenThrowOutTwoPieces) {
    obj("Truck").setPosition(platform::Vec2{-30, 0});  // its hopper would swallow the pieces
    frames(2);
    const platform::Vec2 at = pixelsOf({-3.2f, 0.6f});
    tap(at);
    EXPECT_EQ(comp<RaccoonSpy>("Raccoon").jumps, 1);
    EXPECT_EQ(bags(), 0) << "the first tap only scares the raccoon";
    tap(at);
    runFor(0.4);
    EXPECT_EQ(bags(), 1);
    auto* piece = h->findObjectOfType<wheelwise::Garbage>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->parent.get(), &can());
    EXPECT_FALSE(piece->jumpOut) << "the jump is over";
    EXPECT_NEAR(piece->object().position().x, -3.2f + 0.8f + 2, 0.3f) << "it jumped out";
    tap(at);
    tap(at);
    runFor(0.4);
    EXPECT_EQ(bags(), 2) << "a fresh can gives two pieces";
    EXPECT_EQ(can().garbageCount, 0);
    EXPECT_EQ(comp<RaccoonSpy>("Raccoon").jumps, 1) << "the raccoon jumps once";
}

TEST_F(Garbage, APieceLetGoOnTheCanGoesBackIn) {
    auto& far = comp<Trashcan>("FarCan");
    far.clicked = true;
    far.SpawnGarbage();
    runFor(0.5);
    auto* piece = h->findObjectOfType<wheelwise::Garbage>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(far.garbageCount, 1);
    // Dragged back onto the can by a finger: up off the ground, over, down onto the can.
    piece->object().getComponent<platform::Rigidbody2D>()->setGravityScale(0);
    piece->object().setPosition(platform::Vec2{22, 2});
    frames(2);
    piece->object().setPosition(platform::Vec2{20, 0.6f});
    frames(2);
    EXPECT_EQ(piece->bin.get(), &far);
    piece->onTouchUp();  // no finger went up this frame: not a release
    EXPECT_FALSE(piece->destroyed());
    const platform::Ref<platform::Object> held = &piece->object();
    tap(pixelsOf({20.0f, 0.6f}));  // the finger that held it lifts there
    EXPECT_FALSE(held) << "back in the can";
    EXPECT_EQ(far.garbageCount, 2) << "it gives one more";
}

TEST_F(Garbage, APieceLetGoOutsideAnyAreaClosesItsCanAndInsideAnotherAreaDoesNothing) {
    auto& far = comp<Trashcan>("FarCan");
    far.clicked = true;
    far.SpawnGarbage();
    runFor(0.5);
    auto* piece = h->findObjectOfType<wheelwise::Garbage>();
    ASSERT_NE(piece, nullptr);
    auto& lid = comp<platform::Animator>("FarCan");
    lid.setBool("Close", false);
    h->input().pushPointerUp({0, 0});
    frames(1);
    piece->dropOk = false;
    piece->onTouchUp();
    EXPECT_TRUE(lid.getBool("Close")) << "let go on the ground";
    lid.setBool("Close", false);
    piece->dropOk = true;  // inside an area that is no can
    piece->bin.reset();
    piece->onTouchUp();
    EXPECT_FALSE(lid.getBool("Close"));
    EXPECT_FALSE(piece->destroyed());
}

TEST_F(Garbage, ACanThatGivesOnceIgnoresTapsAndShakesOutOnce) {
    auto& far = comp<Trashcan>("FarCan");
    far.allowDumpOnce = true;
    far.trashSpawnPoint = &obj("FarCan/Zone");
    tap(pixelsOf({20.0f, 0.6f}));
    runFor(0.4);
    EXPECT_EQ(bags(), 0) << "taps throw nothing out";
    far.DumpGarbage();
    far.DumpGarbage();
    runFor(0.1);
    EXPECT_EQ(bags(), 1) << "its contents come out once";
    EXPECT_TRUE(far.hasDumpedOnce);
}

// --- sounds and lines --------------------------------------------------------------------------

TEST_F(Garbage, CanSoundsSkipWhatIsNotThere) {
    auto& sounds = comp<TrashcanAudioController>("CanSounds");
    auto& player = comp<platform::AudioSource>("CanSounds");
    ASSERT_EQ(TrashcanAudioController::instance.get(), &sounds);
    sounds.PlayAudioCue(true, 0);
    ASSERT_TRUE(player.clip);
    EXPECT_EQ(player.clip->name(), "beep") << "a heavy can's own sound";
    player.stop();
    platform::LogCapture log;
    sounds.PlayAudioCue(true, 3);
    EXPECT_FALSE(player.isPlaying()) << "an index past the list";
    sounds.randomBinSounds.clear();
    sounds.PlayAudioCue(false, 0);
    EXPECT_FALSE(player.isPlaying()) << "an empty list";
    EXPECT_EQ(log.lines().size(), 2u);
    for (const auto& l : log.lines()) EXPECT_EQ(l.level, platform::LogLevel::Warning);
}

TEST_F(Garbage, TheHoppersLinesNeverPickTheLastOfTwoAndSkipAnEmptyList) {
    auto& lines = comp<GarbageTruckJobText>("Lines");
    auto& box = comp<NewTextBox>("Box");
    for (int i = 0; i < 8; ++i) {
        lines.PlayRandom();
        EXPECT_EQ(box.currentMessage(), &comp<NewTextBoxMessage>("Lines/First"));
    }
    lines.text.clear();
    platform::LogCapture log;
    lines.PlayRandom();
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "has no lines"));
}

}  // namespace
