/*
 * Plays Level 4 from its first job to its last as one chain of coroutines, changing vehicle
 * between the parts of the route. Each part steers by fixed x positions along the level and leans
 * on the shared moves of LevelPlan. The level's job counter ties it together: a step takes total()
 * + 1 as its goal before it starts, so a job that ends early still counts, and then waits for the
 * counter to reach that goal. Where a first go may miss, a slower or repeated move follows before
 * the final wait.
 */
#include "Level4Star.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "targets/BuildingManager.h"
#include "vehicles/VehicleSwitch.h"
#include "vehicles/VehicleType.h"

namespace autopilot {
namespace {

using wheelwise::VehicleType;

}  // namespace

// The 4 picks the fourth card, the scene "Level 4" and lvl4Total. With a cruise of 12, a load
// lying at y 1 is approached at height 12 instead of 5, and each long leg may take 90 s instead of
// 60.
Level4Star::Level4Star(platform::Engine& engine, Pilot& pilot) : LevelPlan(engine, pilot, 4) {
    flight = {.cruise = 12.0f, .legSeconds = 90};
}

// The dump truck needs no switch, because run() picks it in the chooser. Nor does crane(): it
// starts in the fire truck and drives that to the parked crane, so it has to come straight after
// putOut().
Task Level4Star::route() {
    co_await dumpTruck();
    co_await switchTo("bulldozer", VehicleType::bulldozer);
    co_await bulldozer();
    co_await switchTo("helicopter", VehicleType::helicopter);
    co_await helicopter();
    co_await switchTo("firetruck", VehicleType::firetruck);
    say("the fire truck: the fire on the third floor");
    // Only the first place is given; the default step of 1.5 and 7 tries take the truck on to 32,
    // 33.5 and so on, up to 39.5.
    co_await putOut({.from = 30.5f}, "site-cityapartment-fire.png");
    co_await crane();
    co_await switchTo("garbagetruck", VehicleType::garbagetruck);
    co_await garbageTruck();
    co_await switchTo("towtruck", VehicleType::towtruck);
    co_await towTruck();
}

// --- the dump truck ---------------------------------------------------------------------------

Task Level4Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the bricks for the new house");
    co_await p_.wait(2.0);
    // All three bricks go in before the one tip, since tip() waits for the counter to rise by one
    // for the whole load.
    co_await loadIntoBed("Brick1");
    co_await loadIntoBed("Brick2");
    co_await loadIntoBed("Brick3");
    co_await p_.driveTo(dt, 26.0f, 0.8f, 30);
    co_await tip();

    say("the fish sign at the harbour");
    co_await p_.driveTo(dt, 118.5f, 0.8f, 60);
    co_await loadIntoBed("FishSign");
    co_await p_.driveTo(dt, 135.0f, 0.6f, 15);
    co_await tip();

    say("the suitcases at the airport");
    co_await p_.driveTo(dt, 285.0f, 0.8f, 90);
    co_await loadIntoBed("Luggage1");
    co_await loadIntoBed("Luggage2");
    co_await p_.driveTo(dt, 303.0f, 0.6f, 15);
    co_await tip();

    say("the asphalt at the new airport");
    co_await p_.driveTo(dt, 382.0f, 0.8f, 60);
    co_await loadIntoBed("Asphalt1");
    co_await loadIntoBed("Asphalt2");
    co_await p_.driveTo(dt, 398.5f, 0.6f, 15);
    p_.screenshot("site-airportconstruction-road.png");
    co_await tip();
}

// --- the bulldozer ------------------------------------------------------------------------------

Task Level4Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the barrels onto the dock");
    int next = total() + 1;
    co_await p_.driveTo(bz, 137.5f, 0.8f, 90);
    co_await blade(true);
    // The lambda is the condition that ends the drive. The push also stops once the barrels pass
    // 148.6, so they are not shoved on while the count is still to come.
    co_await p_.driveWhile(
        bz, 0.4f, [this, next] { return total() >= next || at("Barrels").x > 148.6f; }, 25);
    // The count may come a moment after the push ends. If ok() says this wait ran out, a gentler
    // push at 0.25 follows.
    co_await p_.waitUntil([this, next] { return total() >= next; }, 5);
    if (!p_.ok())
        co_await p_.driveWhile(
            bz, 0.25f, [this, next] { return total() >= next; }, 8);
    co_await waitForJob(next, 4);

    say("the speedboat into the water");
    next = total() + 1;
    // This push breaks off at 171 only for the picture; the next one carries on until the job
    // counts.
    co_await p_.driveWhile(
        bz, 0.45f, [this, next] { return total() >= next || at("Speedboat").x > 171.0f; }, 30);
    p_.screenshot("site-harbor-speedboat.png");  // the boat going into the water
    co_await p_.driveWhile(
        bz, 0.45f, [this, next] { return total() >= next; }, 30);
    co_await waitForJob(next, 6);
    co_await blade(false);  // up, out of the water and on

    say("the rocks on the runway");
    next = total() + 1;
    // The blade is still up on the way here and goes down just short of the rocks, so it pushes
    // nothing else along the road.
    co_await p_.driveTo(bz, 276.5f, 0.8f, 90);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.5f, [this, next] { return total() >= next; }, 45);
    co_await waitForJob(next, 4);
    co_await blade(false);

    say("the trees at the new airport");
    next = total() + 1;
    co_await p_.driveTo(bz, 400.0f, 0.8f, 60);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.35f, [this, next] { return total() >= next; }, 45);
    co_await waitForJob(next, 4);
    co_await blade(false);
}

// --- the helicopter -----------------------------------------------------------------------------

Task Level4Star::helicopter() {
    say("the helicopter: the roof onto the new house");
    // The two numbers are where the hook should end, not the helicopter: heliDelivery() adds the
    // hook's hanging length to the height. With the hook 2 below, this roof is lowered with the
    // helicopter at 8.9.
    co_await heliDelivery("Roof", 25.0f, 6.9f, "site-cityapartment-roof.png");
    say("the fish to the gulls");
    co_await heliDelivery("Fish", 157.0f, 5.1f, "site-harbor-gulls.png");
    say("the engine to the jet");
    co_await heliDelivery("JetPart", 318.0f, 3.9f, "site-workingairport-engine.png");
    say("the tower's top");
    co_await heliDelivery("TowerTop", 425.0f, 10.4f, "site-airportconstruction-tower.png");
    say("the radar onto its post");
    co_await heliDelivery("Radar", 434.0f, 7.4f, "");
    co_await climbTo(8.0f);
}

// --- the crane: taken where it stands by the old house ------------------------------------------

Task Level4Star::crane() {
    say("the crane, tapped where it is parked");
    // tapParked() gives up when the crane is off the screen, so the fire truck first brings it
    // into view.
    co_await p_.driveTo("FireTruck", 44.0f, 0.8f, 20);
    co_await tapParked("Crane", VehicleType::crane);
    // tapParked() reports no failure to its caller, so the vehicle is checked here and the pause
    // menu is the second way.
    if (wheelwise::VehicleSwitch::currentVehicle != VehicleType::crane)
        co_await switchTo("crane", VehicleType::crane);
    platform::Object* house = p_.find("OldHouse");
    // Without the house or its manager this stays null, and the swings then go by the job counter
    // alone.
    auto* building = house ? house->getComponent<wheelwise::BuildingManager>() : nullptr;
    const int next = total() + 1;
    float x = 50.5f;
    co_await p_.driveTo("Crane", x, 0.4f, 15, 0.5f);
    for (int swing = 0; swing < 24 && total() < next; ++swing) {
        if (building && building->cleared()) break;
        co_await p_.tapControl("Crane/Controls/ActionButton");
        // The first swing's 2 s are split so that the picture falls 0.45 s into it.
        if (swing == 0) {
            co_await p_.wait(0.45);
            p_.screenshot("site-cityapartment-crane.png");
            co_await p_.wait(1.55);
        } else {
            co_await p_.wait(2.0);
        }
        // After every fourth swing the crane moves half a unit closer: 51 after the 4th, 51.5
        // after the 8th, up to 52.5 after the 16th, where it stays for the rest.
        if (swing % 4 == 3 && x < 52.5f) {
            x += 0.5f;
            co_await p_.driveTo("Crane", x, 0.3f, 6, 0.4f);
        }
    }
    say(building && building->cleared() ? "the old house is down" : "the old house still stands");
    co_await p_.waitUntil([this, next] { return total() >= next; }, 4);
    if (!p_.ok()) {
        // Into the cleared yard again, as a child drives on.
        co_await p_.driveTo("Crane", 44.0f, 0.8f, 10);
        co_await p_.driveTo("Crane", 50.0f, 0.8f, 10);
    }
    co_await waitForJob(next, 8);
}

// --- the garbage truck ---------------------------------------------------------------------------

Task Level4Star::garbageTruck() {
    say("the garbage truck: the harbour's cans");
    // Both cans and the trip to the depot make one job, so the goal is set before the first can.
    const int next = total() + 1;
    co_await emptyCan("Can1", "site-harbor-cans.png");
    co_await emptyCan("Can2", "site-harbor-cans.png");
    say("to the depot");
    co_await p_.driveTo("GarbageTruck", 123.5f, 0.8f, 20);
    co_await p_.waitUntil([this, next] { return total() >= next; }, 4);
    if (!p_.ok()) {
        say("not at the depot yet: out and in again");
        co_await p_.driveTo("GarbageTruck", 113.0f, 0.8f, 15);
        co_await p_.driveTo("GarbageTruck", 123.5f, 0.8f, 15);
    }
    co_await waitForJob(next, 8);
}

// --- the tow truck: the baggage cart to the plane -----------------------------------------------

Task Level4Star::towTruck() {
    const std::string tt = "TowTruck";
    say("the tow truck: the baggage cart");
    const int next = total() + 1;
    co_await p_.wait(1.0);
    co_await hookUp("cart");
    p_.screenshot("site-workingairport-tow.png");
    co_await p_.driveTo(tt, 345.5f, 0.6f, 20, 0.6f);
    co_await p_.waitUntil([this, next] { return total() >= next; }, 4);
    // A little further and slower, in case the cart stopped just short of its place.
    if (!p_.ok()) co_await p_.driveTo(tt, 347.0f, 0.5f, 10, 0.4f);
    co_await waitForJob(next, 8);
    co_await p_.tapControl(tt + "/Controls/ActionButton");  // put it down
    co_await p_.wait(2.0);
}

}  // namespace autopilot
