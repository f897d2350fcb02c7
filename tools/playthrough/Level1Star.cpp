/*
 * Plays Level 1 as a chain of coroutines: route() awaits one vehicle's jobs, switches to the next
 * vehicle and goes on, so no leg starts before the one ahead of it has ended. The job methods
 * steer through the pilot p_ and use the helpers inherited from LevelPlan for loading, tipping,
 * hosing and delivering. The bulldozer and the garbage truck measure progress with total(): they
 * note the count plus one before a job and work until the count gets there.
 */
#include "Level1Star.h"

#include <string>

#include "platform/Engine.h"
#include "vehicles/VehicleSwitch.h"
#include "vehicles/VehicleType.h"

namespace autopilot {
namespace {

using wheelwise::VehicleType;

}  // namespace

Level1Star::Level1Star(platform::Engine& engine, Pilot& pilot) : LevelPlan(engine, pilot, 1) {}

Task Level1Star::route() {
    co_await dumpTruck();
    co_await switchTo("bulldozer", VehicleType::bulldozer);
    co_await bulldozer();
    // The garbage truck comes out at the garage, where the fire truck's picture hangs.
    co_await switchTo("garbagetruck", VehicleType::garbagetruck);
    p_.screenshot("garbage-truck-at-the-garage.png");
    co_await tapPicture("Garage/FireTruckPicture", VehicleType::firetruck);
    // The tap on the picture may not have changed the vehicle. The menu switch is the fallback, so
    // that fireTruckJobs() does not begin in the garbage truck.
    if (wheelwise::VehicleSwitch::currentVehicle != VehicleType::firetruck)
        co_await switchTo("firetruck", VehicleType::firetruck);
    co_await fireTruckJobs();
    co_await switchTo("helicopter", VehicleType::helicopter);
    co_await helicopter();
    // The second turn in this truck: the first only served to reach the picture, and its own job
    // is done now.
    co_await switchTo("garbagetruck", VehicleType::garbagetruck);
    co_await garbageTruck();
}

// --- the dump truck ---------------------------------------------------------------------------

Task Level1Star::dumpTruck() {
    // Each job is the same round: drive to the load, call loadIntoBed() once per piece, drive to
    // the site, tip(). The three bricks go into the bed together and are tipped once.
    const std::string dt = "DumpTruck";
    say("the dump truck: the tool crates to the observatory");
    co_await p_.wait(2.0);
    co_await loadIntoBed("Crates");
    co_await p_.driveTo(dt, 33.0f, 0.8f, 30);
    co_await tip();

    say("the bricks at the school");
    co_await p_.driveTo(dt, 96.5f, 0.8f, 60);
    co_await loadIntoBed("Brick1");
    co_await loadIntoBed("Brick2");
    co_await loadIntoBed("Brick3");
    co_await p_.driveTo(dt, 120.0f, 0.6f, 20);
    co_await tip();

    say("the beam at the office");
    co_await p_.driveTo(dt, 203.0f, 0.8f, 90);
    co_await loadIntoBed("Beam");
    // Beam and lumber share one tipping spot: the truck loads at 203, tips at 195, goes out to 206
    // for the lumber and comes back to 195.
    co_await p_.driveTo(dt, 195.0f, 0.6f, 20);
    co_await tip();

    say("the lumber");
    co_await p_.driveTo(dt, 206.0f, 0.6f, 20);
    co_await loadIntoBed("Lumber");
    co_await p_.driveTo(dt, 195.0f, 0.6f, 20);
    co_await tip();
}

// --- the bulldozer ------------------------------------------------------------------------------

Task Level1Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the old shed");
    // The target is relative and taken before the drive, so a job that counts early is not missed.
    // With 4 jobs counted so far, next is 5 and the push has done its work once total() reads 5.
    int next = total() + 1;
    co_await p_.driveTo(bz, 44.0f, 0.8f, 40);
    co_await blade(true);
    // The lambda copies next, so its condition keeps this job's number although the variable is
    // set anew for the following ones.
    co_await p_.driveWhile(
        bz, 0.5f, [this, next] { return total() >= next; }, 40);
    co_await waitForJob(next, 4);
    co_await blade(false);  // up over the hills

    say("the three trees at the school");
    next = total() + 1;
    co_await p_.driveTo(bz, 130.0f, 0.8f, 60);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.4f, [this, next] { return total() >= next; }, 45);
    co_await waitForJob(next, 4);
    co_await blade(false);  // the logs stay behind, not pushed into the pond

    say("the dirt into the office's foundation");
    next = total() + 1;
    co_await p_.driveTo(bz, 216.0f, 0.8f, 90);
    co_await wipe(bz);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.45f, [this, next] { return total() >= next; }, 40);
    co_await waitForJob(next, 4);
    co_await blade(false);

    say("the elephant onto its stand");
    next = total() + 1;
    co_await p_.driveTo(bz, 298.0f, 0.8f, 90);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.35f, [this, next] { return total() >= next; }, 40);
    co_await waitForJob(next, 4);
    co_await blade(false);
}

// --- the fire truck -----------------------------------------------------------------------------

Task Level1Star::fireTruckJobs() {
    const std::string ft = "FireTruck";
    say("the fire truck: the fire on the observatory's dome");
    // Only from is named here; the other fields of the argument keep their defaults.
    co_await putOut({.from = 18.0f}, "hose-on-the-fire.png");

    say("the ball on the school's roof, with the ladder");
    co_await p_.driveTo(ft, 112.1f, 0.3f, 60, 1.0f);
    co_await ladderRescue(112.0f, 0.2f, "");

    say("the debris washed off the office's road");
    co_await p_.driveTo(ft, 186.0f, 0.8f, 60);
    co_await wipe(ft);
    // The debris is handled like a fire, with putOut().
    co_await putOut({.from = 188.0f}, "");

    say("the fire in the museum's east wing");
    co_await putOut({.from = 292.0f}, "museum-fire.png");
}

// --- the helicopter -----------------------------------------------------------------------------

Task Level1Star::helicopter() {
    say("the helicopter: the lens into the observatory");
    co_await heliDelivery("Lens", 28.0f, 6.0f, "helicopter-lens.png");
    say("the clock onto the school's tower");
    co_await heliDelivery("Clock", 110.0f, 6.2f, "");
    say("the column to the museum");
    co_await heliDelivery("Column", 322.0f, 3.5f, "");
    say("the obelisk");
    co_await heliDelivery("Obelisk", 330.0f, 3.5f, "helicopter-obelisk.png");
    co_await climbTo(6.0f);
}

// --- the garbage truck ---------------------------------------------------------------------------

Task Level1Star::garbageTruck() {
    say("the garbage truck: the office's cans");
    // One target covers the whole round, cans and depot together. It is noted before the first
    // can, and the count is only looked at once the truck is at the depot.
    const int next = total() + 1;
    co_await p_.driveTo("GarbageTruck", 190.0f, 0.8f, 90);
    co_await wipe("GarbageTruck");
    co_await emptyCan("Can1", "garbage-truck-lifting.png");
    co_await emptyCan("Can2", "");
    say("to the depot");
    co_await p_.driveTo("GarbageTruck", 223.0f, 0.8f, 20);
    co_await p_.waitUntil([this, next] { return total() >= next; }, 4);
    // ok() tells whether the wait just before came true in time. If not, the truck backs out from
    // 223 to 214 and drives in again, so that it arrives at the depot anew.
    if (!p_.ok()) {
        say("not at the depot yet: out and in again");
        co_await p_.driveTo("GarbageTruck", 214.0f, 0.8f, 15);
        co_await p_.driveTo("GarbageTruck", 223.0f, 0.8f, 15);
    }
    // Reached with or without the second approach, so the job is awaited in both cases.
    co_await waitForJob(next, 8);
}

}  // namespace autopilot
