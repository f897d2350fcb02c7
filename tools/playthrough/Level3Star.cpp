#include "Level3Star.h"

#include <string>

#include "platform/Engine.h"
#include "vehicles/VehicleType.h"

namespace autopilot {
namespace {

using wheelwise::VehicleType;

}  // namespace

Level3Star::Level3Star(platform::Engine& engine, Pilot& pilot) : LevelPlan(engine, pilot, 3) {
    flight = {.cruise = 12.0f, .legSeconds = 90};
}

Task Level3Star::route() {
    co_await dumpTruck();
    co_await switchTo("towtruck", VehicleType::towtruck);
    co_await towTruck();
    co_await switchTo("bulldozer", VehicleType::bulldozer);
    co_await bulldozer();
    co_await switchTo("firetruck", VehicleType::firetruck);
    co_await fireTruckJobs();
    co_await switchTo("cementmixer", VehicleType::cementmixer);
    co_await cementMixer();
    co_await switchTo("helicopter", VehicleType::helicopter);
    co_await helicopter();
}

// --- the dump truck ---------------------------------------------------------------------------

// Each load lies past its drop place (and past its site's middle, so the bed's arrow points back
// to the drop): the truck drives up to it, the load is dragged into the bed, and the truck backs
// onto the drop place and tips it there.
Task Level3Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the couch, the bricks, the paint and the cannon");
    co_await p_.wait(2.0);
    const struct {
        const char* load;
        float drop;        // where the truck stands to tip it onto the drop place
        const char* shot;  // a picture with the load in the bed
    } stops[] = {{"Couch", 37.5f, "site-villa-couch.png"},
                 {"BricksPallet", 171.5f, "site-supplyyard-bricks.png"},
                 {"PaintBuckets", 190.5f, ""},
                 {"Cannon", 431.5f, ""}};
    for (const auto& stop : stops) {
        say(std::string("the ") + stop.load);
        // Up to the load, slowly for the last stretch so as not to shove it away.
        co_await p_.driveTo(dt, at(stop.load).x - 25.0f, 0.8f, 90);
        co_await p_.driveTo(dt, at(stop.load).x - 6.5f, 0.6f, 15, 0.4f);
        co_await loadIntoBed(stop.load);
        if (*stop.shot) p_.screenshot(stop.shot);
        co_await p_.driveTo(dt, stop.drop, 0.6f, 30);
        co_await tip();
    }
}

// --- the tow truck: the jeep stuck in the sand --------------------------------------------------

Task Level3Star::towTruck() {
    const std::string tt = "TowTruck";
    say("the tow truck: the stuck jeep");
    const int next = total() + 1;
    co_await p_.wait(1.0);
    co_await hookUp("jeep");
    p_.screenshot("site-dig-tow.png");
    co_await p_.driveTo(tt, 462.0f, 0.8f, 20, 0.6f);
    co_await waitForJob(next, 8);
}

// --- the bulldozer ---------------------------------------------------------------------------

Task Level3Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the old playground");
    co_await p_.wait(1.0);
    co_await blade(true);
    int next = total() + 1;
    co_await p_.driveTo(bz, 92.0f, 0.8f, 90);
    co_await waitForJob(next, 6);
    say("the old fence");
    next = total() + 1;
    co_await p_.driveWhile(
        bz, 1.0f, [this, next] { return total() >= next; }, 60);
    co_await waitForJob(next, 4);
    // Blade up over the hills to the new museum (a lowered blade digs into a slope).
    co_await blade(false);
    say("the statue onto its stand");
    next = total() + 1;
    co_await p_.driveWhile(
        bz, 1.0f, [this, next] { return total() >= next; }, 60);
    co_await waitForJob(next, 4);
    say("the dig: the soil, then the treasure");
    co_await p_.driveTo(bz, 385.0f, 0.8f, 90);
    co_await blade(true);
    for (int job = 0; job < 2; ++job) {
        next = total() + 1;
        co_await p_.driveWhile(
            bz, 1.0f, [this, next] { return total() >= next; }, 30);
        co_await waitForJob(next, 4);
    }
    co_await blade(false);
}

// --- the helicopter -----------------------------------------------------------------------------

Task Level3Star::helicopter() {
    say("the helicopter: the vane onto the villa's tower");
    co_await heliDelivery("Vane", 43.45f, 10.45f, "site-villa-vane.png");
    say("the barrels onto the rack");
    co_await heliDelivery("Barrels", 208.0f, 5.6f, "site-supplyyard-barrels.png");
    say("the roof onto the new museum");
    co_await heliDelivery("Roof", 292.0f, 8.3f, "site-museumconstruction-roof.png");
    say("the sphinx onto its stone");
    co_await heliDelivery("Sphinx", 413.98f, 3.2f, "site-dig-sphinx.png");
    co_await climbTo(8.0f);
}

// --- the fire truck -----------------------------------------------------------------------------

Task Level3Star::fireTruckJobs() {
    say("the fire truck: the shed's fire");
    // From further back each time the fire still burns.
    co_await putOut({.from = 207.0f, .step = -2.0f, .tries = 4, .waitSeconds = 10},
                    "site-supplyyard-fire.png");
    say("the painting, with the ladder");
    co_await p_.driveTo("FireTruck", 299.0f, 0.5f, 60, 0.6f);
    co_await ladderRescue(298.8f, 0.3f, "site-museumconstruction-ladder.png");
}

// --- the cement mixer: it stands by the villa's garden path --------------------------------------

Task Level3Star::cementMixer() {
    say("the cement mixer: the garden path");
    const int next = total() + 1;
    co_await p_.wait(1.0);
    co_await p_.tapControl("CementMixer/Controls/ActionButton");
    co_await p_.wait(3.0);
    p_.screenshot("site-villa-path.png");
    co_await p_.waitUntil([this, next] { return total() >= next; }, 20);
    if (!p_.ok()) {
        say("the path is not poured yet: along it");
        co_await p_.driveTo("CementMixer", 66.0f, 0.5f, 15, 0.3f);
    }
    co_await waitForJob(next, 10);
    co_await p_.tapControl("CementMixer/Controls/ActionButton");  // the drum stops
    co_await p_.wait(1.0);
}

}  // namespace autopilot
