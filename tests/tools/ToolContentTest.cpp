// The tools' content as the game ships it: the vehicles with working parts and every
// clearing target build, run and draw without a warning (a controller file refused, a
// reference that leads nowhere, a shape without size), and the targets' wiring is complete.
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "targets/Breakable.h"
#include "targets/BreakableParent.h"
#include "targets/Pushable.h"
#include "targets/PushableSite.h"
#include "targets/Tree.h"
#include "targets/TreeParent.h"
#include "tools/Bulldozer.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruck.h"
#include "tools/Helicopter.h"
#include "tools/HingeController2D.h"
#include "tools/JobLevel.h"
#include "vehicles/ActionButton.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

class ToolContent : public JobLevel {};

// Builds the vehicles and targets in one level, sets their moving parts going, draws once, and
// only then reads the captured log, so a complaint from any of these stages fails the test.
TEST_F(ToolContent, TheVehiclesAndTargetsRunWithoutAWarning) {
    // Made before load(), so that messages logged while the templates are built are captured as
    // well.
    platform::LogCapture log;
    load(R"(
      {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera", "orthographicSize": 12}]},
      {"name": "Ground", "components": [{"class": "EdgeCollider2D", "points": [[-60, 0], [60, 0]]}, {"class": "TerrainInfo"}]},
      {"template": "Prefabs/Vehicles/DumpTruck", "position": [-20, 1.6]},
      {"template": "Prefabs/Vehicles/Bulldozer", "position": [-10, 1.6]},
      {"template": "Prefabs/Targets/ThreeTrees", "position": [0, 0]},
      {"template": "Prefabs/Targets/OldShed", "position": [14, 0]},
      {"template": "Prefabs/Targets/DebrisPile", "position": [22, 0]},
      {"template": "Prefabs/Vehicles/GarbageTruck", "position": [34, 1.6]},
      {"template": "Prefabs/Targets/TrashCan", "position": [31, 0.6]},
      {"template": "Prefabs/Vehicles/FireTruck", "position": [44, 1.6]},
      {"template": "Prefabs/Targets/Fire", "position": [52, 0]},
      {"template": "Prefabs/Vehicles/Helicopter", "position": [-30, 3.4]},
      {"template": "Prefabs/Collectibles/GarbageBag", "position": [-36, 0.4]})");
    // 1.0 second at 1/60 per frame is 60 frames. The BodyPivot paths below exist only once a
    // vehicle has had its first update, so frames must run before these lookups.
    runFor(1.0);
    // Every moving part once.
    comp<HingeController2D>("DumpTruck/BodyPivot/Body").DetermineMotor();
    comp<Bulldozer>("Bulldozer/BodyPivot/Body").DeterminePush(false);
    comp<Bulldozer>("Bulldozer/BodyPivot/Body").TreadSpeed(0.5f);
    comp<ActionButton>("GarbageTruck/Controls/ActionButton").PreformAction(false);  // the lift
    auto& ft = comp<FireTruck>("FireTruck/BodyPivot/Body");
    ft.ManageHose();
    ft.ManageLadder();
    ft.SirenButton();
    comp<Helicopter>("Helicopter/BodyPivot/Body").SmartMove(10);
    runFor(2.0);
    // The compactor starts 120 frames after the lift's button, and 270 more frames follow, so
    // messages from later steps of either movement still come before the log is read.
    comp<GarbageTruck>("GarbageTruck/BodyPivot/Body").UseCompactor();
    runFor(4.5);
    // SetUp() turned on drawing on demand, so pixels are asked for here; this must stay ahead of
    // the log loop for drawing messages to count.
    modules_.renderer->rasterize();
    for (const auto& line : log.lines())
        EXPECT_EQ(line.level, platform::LogLevel::Info) << line.text;
    // Asks each animator found directly, so one without a controller fails with its path even if
    // nothing was logged.
    for (auto* a : h->findObjectsOfType<platform::Animator>())
        EXPECT_TRUE(a->hasController()) << a->object().path();
}

TEST_F(ToolContent, EveryTargetKnowsItsGroupAndEveryGroupItsTargets) {
    // No camera, ground or vehicle is needed: the checks only read references, after the single
    // frame that load() runs.
    load(
        R"({"template": "Prefabs/Targets/ThreeTrees"}, {"template": "Prefabs/Targets/OldShed", "position": [14, 0]},
            {"template": "Prefabs/Targets/DebrisPile", "position": [22, 0]})");
    auto& trees = comp<TreeParent>("ThreeTrees");
    // The exact count also guards the loop, which would pass without checking anything on an empty
    // list.
    ASSERT_EQ(trees.trees.size(), 3u);
    for (const auto& t : trees.trees) {
        ASSERT_TRUE(t);
        // Compares addresses, so a tree linked to some other group fails just as an unlinked one
        // does.
        EXPECT_EQ(t->tParent.get(), &trees);
        EXPECT_EQ(t->treeLog.size(), 3u);
        EXPECT_TRUE(t->vfx);
        EXPECT_TRUE(t->object().compareTag("CanSaw"));
        for (const auto& l : t->treeLog) {
            ASSERT_TRUE(l);
            // Matches the text anywhere in the name, so "Tree Log 2" would pass too.
            EXPECT_NE(l->name().find("Tree Log"), std::string::npos);
        }
    }
    auto& shed = comp<BreakableParent>("OldShed");
    ASSERT_EQ(shed.breakables.size(), 3u);
    for (const auto& b : shed.breakables) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->breakable.get(), &shed);
    }
    auto& pile = comp<PushableSite>("DebrisPile");
    // Same two-way check as for the trees and the shed: the group lists three pieces, and each
    // must point back to it.
    ASSERT_EQ(pile.push.size(), 3u);
    for (const auto& p : pile.push) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pSite.get(), &pile);
    }
}

}  // namespace
