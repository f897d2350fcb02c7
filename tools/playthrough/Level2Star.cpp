/*
 * Plays Level 2 with four vehicles in turn, each leg awaited by route(), and ends by waiting for
 * the level's closing line of speech. Jobs are recognised by their absolute count: 1 to 5 belong
 * to the dump truck, 6 to 9 to the bulldozer, 10 to 13 to the helicopter and 14 to 17 to the fire
 * truck. The plan therefore needs a count that starts at zero, and moving, adding or dropping a
 * job means renumbering those after it.
 */
#include "Level2Star.h"

#include <algorithm>
#include <string>

#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "vehicles/VehicleType.h"

namespace autopilot {
namespace {

using wheelwise::VehicleType;

}  // namespace

Level2Star::Level2Star(platform::Engine& engine, Pilot& pilot) : LevelPlan(engine, pilot, 2) {}

Task Level2Star::route() {
    co_await dumpTruck();
    co_await switchTo("bulldozer", VehicleType::bulldozer);
    co_await bulldozer();
    co_await switchTo("helicopter", VehicleType::helicopter);
    co_await helicopter();
    co_await switchTo("firetruck", VehicleType::firetruck);
    co_await fireTruckJobs();
    // The level's own "all done" line, after the vehicle's.
    co_await p_.waitUntil(
        [this] {
            // Looked up afresh at each check. A missing object, component or message just counts
            // as "not yet", so the wait can begin before the line is up.
            platform::Object* o = p_.find("Speech/SpeechBox");
            auto* box = o ? o->getComponent<wheelwise::NewTextBox>() : nullptr;
            auto* line = box ? box->currentMessage() : nullptr;
            return line && line->enterText == "zv_level2_done";
        },
        20);
    // A line that does not come is only reported; the plan runs to its end either way.
    say(p_.ok() ? "the level's line" : "no level line");
    co_await p_.wait(0.5);
}

// --- the dump truck ---------------------------------------------------------------------------

Task Level2Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the helium tanks");
    co_await p_.wait(2.0);
    co_await loadIntoBed("Tank1");
    co_await loadIntoBed("Tank2");
    co_await p_.driveTo(dt, 25.0f, 0.8f, 20);
    p_.screenshot("site-balloonfactory.png");
    // The argument is the count this job should bring. Both tanks are in the bed before the one
    // tip(), so two pieces make one job.
    co_await tip(1);

    say("the gravel at the dam");
    co_await p_.driveTo(dt, 139.5f, 0.8f, 40);
    co_await loadIntoBed("Gravel1");
    co_await loadIntoBed("Gravel2");
    // Loading and tipping spots lie close together here, 139.5 and 138.5, as they do for the tall
    // stone with 227.5 and 226.5, so the truck only has to shift a little.
    co_await p_.driveTo(dt, 138.5f, 0.6f, 10);
    co_await tip(2);

    say("the tall stone at the quarry");
    co_await p_.driveTo(dt, 227.5f, 0.8f, 40);
    co_await loadIntoBed("Stone");
    co_await p_.driveTo(dt, 226.5f, 0.6f, 10);
    p_.screenshot("site-quarry.png");
    co_await tip(3);

    say("the rocks at the quarry");
    co_await p_.driveTo(dt, 230.5f, 0.6f, 10);
    co_await loadIntoBed("RockPile");
    co_await p_.driveTo(dt, 226.0f, 0.6f, 10);
    co_await tip(4);

    say("the logs at the sawmill");
    co_await p_.driveTo(dt, 351.0f, 0.8f, 60);
    co_await loadIntoBed("Logs1");
    co_await loadIntoBed("Logs2");
    co_await p_.driveTo(dt, 347.5f, 0.6f, 10);
    p_.screenshot("site-sawmill.png");
    co_await tip(5);
}

// --- the bulldozer ------------------------------------------------------------------------------

Task Level2Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the rock into the dam's gap");
    co_await p_.driveTo(bz, 100.0f, 0.8f, 40);
    co_await blade(true);
    // The push has two ends: the job counts, or the rock has passed 110 without counting yet. In
    // the second case the wait below gives the count time to come.
    co_await p_.driveWhile(
        bz, 0.45f, [this] { return total() >= 6 || at("Rock").x > 110.0f; }, 20);
    co_await p_.waitUntil([this] { return total() >= 6; }, 6);
    // Still not counted: push once more, with 0.35 instead of 0.45 and with the count as the only
    // condition.
    if (!p_.ok()) {
        co_await p_.driveWhile(
            bz, 0.35f, [this] { return total() >= 6; }, 10);
    }
    co_await waitForJob(6, 4);

    say("the sand onto its stand");
    // The blade is still down from the rock, so the sand is pushed straight on. The scheme is the
    // same, with 126.9 as the limit and a second push at 0.25.
    co_await p_.driveWhile(
        bz, 0.4f, [this] { return total() >= 7 || at("Sand").x > 126.9f; }, 25);
    co_await p_.waitUntil([this] { return total() >= 7; }, 5);
    if (!p_.ok())
        co_await p_.driveWhile(
            bz, 0.25f, [this] { return total() >= 7; }, 8);
    p_.screenshot("site-dam.png");
    co_await waitForJob(7, 4);
    co_await blade(false);  // up for the hills

    say("the boulders at the quarry");
    co_await p_.driveTo(bz, 236.0f, 0.8f, 50);
    co_await blade(true);
    // No position limit from here on: for the boulders and the pines the count alone is the
    // condition.
    co_await p_.driveWhile(
        bz, 0.5f, [this] { return total() >= 8; }, 45);
    co_await waitForJob(8, 4);
    co_await blade(false);

    say("the three pines at the sawmill");
    co_await p_.driveTo(bz, 362.0f, 0.8f, 60);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.35f, [this] { return total() >= 9; }, 45);
    co_await waitForJob(9, 4);
    co_await blade(false);
}

// --- the helicopter -----------------------------------------------------------------------------

Task Level2Star::helicopter() {
    say("the helicopter: the balloons onto the factory");
    // The last argument is the count expected after the delivery; it carries on from the
    // bulldozer's 9.
    co_await heliDelivery("Balloons", 38.0f, 8.2f, "site-balloonfactory-helicopter.png", 10);
    say("the cement bags up the dam");
    co_await heliDelivery("CementBags", 152.0f, 9.3f, "site-dam-helicopter.png", 11);
    say("the tool box to the quarry's crane");
    co_await heliDelivery("ToolBox", 261.2f, 10.7f, "", 12);
    say("the giant saw into the mill");
    co_await heliDelivery("GiantSaw", 349.0f, 5.2f, "site-sawmill-helicopter.png", 13);
    co_await climbTo(8.0f);
}

// --- the fire truck -----------------------------------------------------------------------------

float Level2Star::nearestHeap() const {
    // The result is the smallest x among the heaps still active, the first one met when coming
    // from lower x. If none is left, this starting value is returned.
    float x = 249.5f;  // where the first heap lies at the start
    bool found = false;
    for (const char* name : {"GravelSpill/Heap1", "GravelSpill/Heap2", "GravelSpill/Heap3"})
        if (platform::Object* o = p_.find(name); o && o->activeInHierarchy()) {
            // The first heap found replaces the starting value instead of being compared with it.
            // With heaps shoved on to 252 and 255 the result is 252; a plain minimum would stay at
            // 249.5.
            x = found ? std::min(x, o->position().x) : o->position().x;
            found = true;
        }
    return x;
}

Task Level2Star::fireTruckJobs() {
    const std::string ft = "FireTruck";
    say("the fire truck: the fire on the balloon factory");
    co_await putOut({.from = 36.0f, .driveSeconds = 40}, "site-balloonfactory-fire.png", 14);

    say("the tool box on the dam's gate");
    co_await p_.driveTo(ft, 101.1f, 0.3f, 40, 1.0f);
    // The same button sends the ladder up and brings it down, so the second tap must not come
    // early: two waits of 1.5 lie between them, with the picture taken halfway.
    co_await p_.tapControl("FireTruck/Controls/ActionButton");  // the ladder up
    co_await p_.wait(1.5);
    p_.screenshot("site-dam-ladder.png");
    co_await p_.wait(1.5);
    co_await p_.tapControl("FireTruck/Controls/ActionButton");  // and down with the box
    co_await waitForJob(15, 8);

    say("the gravel washed off the quarry's track");
    // Coming in, the truck shoves the heaps on along the track, more or less: it hoses from one
    // distance to the nearest heap after another until the water has washed them all away.
    co_await p_.driveTo(ft, 243.0f, 0.6f, 50);
    bool first = true;
    // The first pass hoses from 243.0, where the truck has just arrived, so 10.5 is not used for a
    // drive. Later passes move: with back at 12.0 and the nearest heap at 252, the truck goes to
    // 240. The distances swing between nearer and farther, since the heaps may have moved.
    for (float back : {10.5f, 12.0f, 9.0f, 13.5f, 7.5f, 15.0f}) {
        // Tested at the top, so a wash that succeeded in the pass before ends the loop without
        // another drive.
        if (total() >= 16) break;
        if (!first) {
            say("the gravel is still there: from elsewhere");
            co_await p_.driveTo(ft, nearestHeap() - back, 0.3f, 12, 0.5f);
        }
        co_await hose(true);
        co_await p_.wait(1.0);
        if (first) p_.screenshot("site-quarry-hose.png");
        first = false;
        co_await p_.waitUntil([this] { return total() >= 16; }, 8);
        // The water is turned off before the truck moves to its next spot. After a success it
        // keeps running until the job has been waited for, and is turned off below the loop.
        if (!p_.ok()) co_await hose(false);
    }
    co_await waitForJob(16, 4);
    co_await hose(false);

    say("the fire at the sawmill");
    // The last of the 17 jobs; route() waits for the level's closing line after it.
    co_await putOut({.from = 370.0f, .driveSeconds = 40}, "site-sawmill-fire.png", 17);
}

}  // namespace autopilot
