// The bulldozer's blade, scoop, saw and treads on the game's own template: which presses
// lower or raise the blade, what the scoop holds and drops, the saw's 2 s that carry over
// from one tree to the next, and the treads turning with the drive.
#include <gtest/gtest.h>

#include <string>

#include "jobs/Collectible.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/UISlider.h"
#include "targets/Tree.h"
#include "tools/Bulldozer.h"
#include "tools/JobLevel.h"
#include "tools/bzSaw.h"
#include "tools/bzScoop.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// The bulldozer on flat ground, two trees well out of its way (the saw is handed their
// contacts directly), and a marker that counts for the saw but is no tree.
const char* kYard = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [80, 0]]},
     {"class": "TerrainInfo", "segmentType": "Dirt"}]},
  {"template": "Prefabs/Vehicles/Bulldozer", "position": [0, 1.6]},
  {"template": "Prefabs/Targets/Tree", "name": "TreeA", "position": [40, 0]},
  {"template": "Prefabs/Targets/Tree", "name": "TreeB", "position": [50, 0]},
  {"name": "Stump", "tag": "CanSaw", "position": [60, 0], "components": [{"class": "BoxCollider2D"}]})";

// Shared yard for the blade, scoop, saw and tread cases, each of which begins with the bulldozer
// at rest and its blade raised. In the calls below PushUp puts the blade down and PushDown brings
// it back up, while the field pushUp is true when the blade is raised: go by the behaviour, not
// the names.
class Dozer : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kYard);
        runFor(1.0);
    }
    Bulldozer& dozer() { return comp<Bulldozer>("Bulldozer/BodyPivot/Body"); }
    bzSaw& saw() { return comp<bzSaw>("Body/SawArea"); }
    platform::Collider2D& collider(const std::string& path) {
        return comp<platform::Collider2D>(path);
    }
    bool standing(const std::string& tree) { return find(tree) != nullptr; }
    platform::Object& chips(const std::string& tree) { return obj(tree + "/Chips"); }
};

struct PushCase {
    const char* name;
    bool startLowered;
    // Passed to DeterminePush; true marks the game's own press, which can raise a lowered blade
    // but leaves a raised one as it is.
    bool hackOn;
    bool loweredAfter;
};

class Push : public Dozer, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Push, APressTogglesTheBladeButTheGamesOwnPressNeverLowersIt) {
    const PushCase& c = GetParam();
    // The blade starts raised, so only the lowered cases need a move first; the half second after
    // it gives that move time to finish before the press under test.
    if (c.startLowered) dozer().PushUp();
    runFor(0.5);
    dozer().DeterminePush(c.hackOn);
    runFor(0.5);
    // The field holds the opposite of lowered, hence the negation. The push collider, the saw
    // area, both animators and the saw disc have to change together with it.
    EXPECT_EQ(dozer().pushUp, !c.loweredAfter);
    EXPECT_EQ(obj("Body/PushCollider").activeSelf(), c.loweredAfter);
    EXPECT_EQ(obj("Body/SawArea").activeSelf(), c.loweredAfter);
    EXPECT_TRUE(
        comp<platform::Animator>("Body/Blade").isInState(c.loweredAfter ? "Lowered" : "Raised"));
    EXPECT_TRUE(
        comp<platform::Animator>("Body/Blade/Saw").isInState(c.loweredAfter ? "On" : "Off"));
    EXPECT_EQ(obj("Body/Blade/Saw/Spinner").activeSelf(), c.loweredAfter)
        << "the saw disc shows while it runs";
}

// All four pairs of start and press. An ordinary press flips the blade, while a game press ends
// raised from either start, so just one pair ends lowered.
INSTANTIATE_TEST_SUITE_P(Presses, Push,
                         ::testing::Values(PushCase{"raised_pressed", false, false, true},
                                           PushCase{"raised_game_press", false, true, false},
                                           PushCase{"lowered_pressed", true, false, false},
                                           PushCase{"lowered_game_press", true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Dozer, TheBladeSitsLowWhenLoweredAndHighWhenRaised) {
    const float raised = obj("Body/Blade").localPosition().y;
    dozer().PushUp();
    runFor(0.6);
    const float lowered = obj("Body/Blade").localPosition().y;
    EXPECT_LT(lowered, raised - 0.3f);
    dozer().PushDown();
    runFor(0.6);
    EXPECT_NEAR(obj("Body/Blade").localPosition().y, raised, 1e-4f);
}

TEST_F(Dozer, RaisingTheBladeDropsWhatTheScoopHolds) {
    dozer().PushUp();
    platform::Object& scoop = obj("Body/Scoop");
    platform::Object& log = h->createObject("Tree Log 3", &scoop);
    platform::Object& stone = h->createObject("Stone", &scoop);
    // Neither object is given a component and both share one layer, so the name is what can tell
    // the log from the stone when they are let go.
    log.setLayer(kLayerCarried);
    stone.setLayer(kLayerCarried);
    dozer().PushDown();
    // No frame runs after PushDown: the scoop is emptied and the layers change within that call.
    // The log goes to its own layer, the stone to the one for things on the ground.
    EXPECT_TRUE(scoop.children().empty());
    EXPECT_EQ(log.parent(), nullptr);
    EXPECT_EQ(stone.parent(), nullptr);
    EXPECT_EQ(log.layer(), kLayerTreeLog);
    EXPECT_EQ(stone.layer(), kLayerOnGround);
}

struct ScoopCase {
    const char* name;
    const char* objectName;
    bool lowered;
    int layerAfter;
};

class Scoop : public Dozer, public ::testing::WithParamInterface<ScoopCase> {};

TEST_P(Scoop, WhatTheLoweredBladeGathersCountsAsCarried) {
    const ScoopCase& c = GetParam();
    if (c.lowered) dozer().PushUp();
    frames(1);
    // Weightless, right in the scoop's area in front of the blade.
    const platform::Vec2 at = obj("Body/Scoop").transformPoint({3.35f, -0.75f});
    h.writeTemplate(
        "Prefabs/Test/Bit",
        std::string(R"({"object": {"name": ")") + c.objectName +
            R"(", "layer": 13, "components": [{"class": "Rigidbody2D", "gravityScale": 0},
         {"class": "CircleCollider2D", "radius": 0.15}, {"class": "Collectible"}]}})");
    platform::Object* bit = h->instantiate("Prefabs/Test/Bit", at, 0);
    ASSERT_NE(bit, nullptr);
    frames(3);
    EXPECT_EQ(bit->layer(), c.layerAfter);
}

// A stone moves to the carried layer only while the blade is down. A log gathered the same way
// ends on the tree log layer instead, told apart by its name.
INSTANTIATE_TEST_SUITE_P(
    Bits, Scoop,
    ::testing::Values(ScoopCase{"stone_blade_down", "Stone", true, kLayerCarried},
                      ScoopCase{"log_blade_down", "Tree Log 1", true, kLayerTreeLog},
                      ScoopCase{"stone_blade_up", "Stone", false, kLayerLoose}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Dozer, TheSawsTimeCarriesOverFromOneTreeToTheNext) {
    dozer().PushUp();
    frames(1);
    platform::LogCapture log;
    saw().onTriggerEnter2D(collider("TreeA"));
    EXPECT_TRUE(saw().isCutting);
    EXPECT_TRUE(chips("TreeA").activeSelf());
    runFor(1.5);
    saw().onTriggerExit2D(collider("TreeA"));
    EXPECT_FALSE(saw().isCutting);
    EXPECT_NEAR(saw().cutTime, 1.5f, 0.02f) << "leaving keeps the time";
    saw().onTriggerEnter2D(collider("TreeB"));
    runFor(0.45);
    EXPECT_TRUE(standing("TreeB")) << "not yet: 1.95 s of sawing";
    runFor(0.1);
    EXPECT_FALSE(standing("TreeB")) << "cut after a further half second";
    // TreeA took 1.5 s of sawing and still stands: the time belongs to the saw, and the tree in
    // contact when it reaches 2 s is the one that falls.
    EXPECT_TRUE(standing("TreeA"));
    EXPECT_EQ(log.count("Cut"), 1);
    // Exactly 0: the cut clears the time, and the frames run after it add nothing.
    EXPECT_FLOAT_EQ(saw().cutTime, 0);
}

TEST_F(Dozer, TheChipsStopASecondAfterTheSawLeavesUnlessItComesBack) {
    dozer().PushUp();
    frames(1);
    saw().onTriggerEnter2D(collider("TreeA"));
    runFor(0.3);
    saw().onTriggerExit2D(collider("TreeA"));
    runFor(0.9);
    EXPECT_TRUE(chips("TreeA").activeSelf()) << "for a second after leaving";
    runFor(0.2);
    EXPECT_FALSE(chips("TreeA").activeSelf());
    // Back within the second: the chips stay on.
    saw().onTriggerEnter2D(collider("TreeA"));
    runFor(0.3);
    saw().onTriggerExit2D(collider("TreeA"));
    runFor(0.5);
    saw().onTriggerEnter2D(collider("TreeA"));
    // 0.5 + 0.8 = 1.3 s since the saw left, so a stop still pending from that exit would have
    // switched the chips off by now; coming back has to cancel it.
    runFor(0.8);
    EXPECT_TRUE(chips("TreeA").activeSelf()) << "cutting again";
    // Sawing so far adds up to 0.3 + 0.3 + 0.8 = 1.4 s, under the 2 s of a cut.
    EXPECT_TRUE(standing("TreeA"));
}

TEST_F(Dozer, RaisingTheBladeStopsTheSawButKeepsItsTime) {
    dozer().PushUp();
    frames(1);
    saw().onTriggerEnter2D(collider("TreeA"));
    runFor(1.0);
    dozer().PushDown();
    EXPECT_FALSE(saw().isCutting);
    // Raising the blade puts the chips out at once, unlike leaving the tree, where they last
    // another second.
    EXPECT_FALSE(chips("TreeA").activeSelf());
    // The tree needs just 1 s more, so these 2 s would fell it if the time still ran.
    runFor(2.0);
    EXPECT_TRUE(standing("TreeA")) << "a raised blade cuts nothing";
    dozer().PushUp();
    frames(1);
    // The contact is handed over afresh once the blade is down. The kept 1 s plus 0.9 s is 1.9 s,
    // too little; 0.2 s more makes 2.1 s and the tree falls.
    saw().onTriggerEnter2D(collider("TreeA"));
    runFor(0.9);
    EXPECT_TRUE(standing("TreeA"));
    runFor(0.2);
    EXPECT_FALSE(standing("TreeA"));
}

TEST_F(Dozer, OnlyTreesAreSawn) {
    dozer().PushUp();
    frames(1);
    saw().onTriggerEnter2D(collider("Ground"));
    EXPECT_FALSE(saw().isCutting) << "not tagged CanSaw";
    // A CanSaw body that is no tree: the saw runs and cuts nothing, and leaving is harmless.
    saw().onTriggerEnter2D(collider("Stump"));
    EXPECT_TRUE(saw().isCutting);
    EXPECT_FALSE(saw().tr);
    platform::LogCapture log;
    // 2.1 s is past the cutting time: with no tree to fell, the saw ends its run with the idle
    // message instead of a cut.
    runFor(2.1);
    EXPECT_TRUE(log.has("Idle time over"));
    EXPECT_FALSE(log.has("Cut"));
    saw().onTriggerEnter2D(collider("Stump"));
    saw().onTriggerExit2D(collider("Stump"));
    EXPECT_FALSE(saw().isCutting);
}

// A log of the tree cut before, lying in front of the next trunk and pushed on by the blade:
// it slides past the trunk, so the saw reaches that tree (a child driving on with the blade
// down is never stuck).
class DozerSaw : public JobLevel {};

TEST_F(DozerSaw, ALogLeaningOnTheNextTreeDoesNotKeepTheSawFromIt) {
    load(R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [80, 0]]},
     {"class": "TerrainInfo", "segmentType": "Dirt"}]},
  {"template": "Prefabs/Vehicles/Bulldozer", "position": [0, 1.6]},
  {"template": "Prefabs/Targets/Tree", "name": "Tree", "position": [9, 0]},
  {"name": "Tree Log 0", "layer": 26, "position": [8.0, 0.3], "rotation": 20, "components": [
     {"class": "Rigidbody2D", "mass": 0.8}, {"class": "BoxCollider2D", "size": [1.4, 0.42], "friction": 0.6}]})");
    runFor(1.0);
    comp<Bulldozer>("Bulldozer/BodyPivot/Body").PushUp();  // the blade down
    runFor(0.6);
    auto* slider = comp<CarController2D>("Bulldozer/BodyPivot/Body").vehicleControls.get();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(1);
    // Contacts here come from driving, with the log at x = 8 ahead of the trunk at x = 9. The wait
    // ends as soon as the tree is gone and gives up after 8 s, which has to cover the drive and
    // the sawing.
    const bool cut = runUntil([&] { return find("Tree") == nullptr; }, 8.0);
    EXPECT_TRUE(cut) << "the saw never reached the tree; the dozer is at "
                     << obj("Bulldozer/BodyPivot/Body").position().x;
}

struct TreadCase {
    const char* name;
    float slider;
    float speed;  // the treads' animation speed: 8 × the halved input
    const char* state;
};

class Treads : public Dozer, public ::testing::WithParamInterface<TreadCase> {};

TEST_P(Treads, TurnWithTheDriveInput) {
    const TreadCase& c = GetParam();
    auto* car = comp<CarController2D>("Bulldozer/BodyPivot/Body").vehicleControls.get();
    ASSERT_NE(car, nullptr);
    car->SetValue(c.slider);
    frames(2);
    auto& treads = comp<platform::Animator>("Body/Treads");
    EXPECT_FLOAT_EQ(treads.getFloat("speed"), c.speed);
    EXPECT_TRUE(treads.isInState(c.state)) << treads.currentStateName();
}

// Slider 1 is halved to 0.5, and times 8 gives 4; -0.5 becomes -0.25 and then -2. The sign is
// kept, and a negative speed goes with the Backward state.
INSTANTIATE_TEST_SUITE_P(Inputs, Treads,
                         ::testing::Values(TreadCase{"full_forward", 1, 4, "Forward"},
                                           TreadCase{"half_back", -0.5f, -2, "Backward"},
                                           TreadCase{"a_little_forward", 0.25f, 1, "Forward"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
