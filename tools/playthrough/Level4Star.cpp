#include "Level4Star.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "jobs/Collectible.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "progress/Game.h"
#include "targets/BuildingManager.h"
#include "tools/Bulldozer.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruck.h"
#include "tools/HelicopterPickUp.h"
#include "tools/TowHook.h"
#include "tools/Trashcan.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VehicleSwitch.h"

namespace autopilot {
namespace {

using platform::Vec2;
using wheelwise::ActionType;
using wheelwise::VehicleType;

constexpr double kFrame = 1.0 / 60.0;

// Places at 1280 x 720 (docs/content.md, "Where the big buttons are").
constexpr Vec2 kSplash{640, 360};
constexpr Vec2 kStart{640, 453};
constexpr Vec2 kChooserDumpTruck{240, 387};
constexpr Vec2 kLevel4Card{1030, 407};
constexpr Vec2 kPauseButton{1207, 73};
constexpr Vec2 kResume{513, 333};

int total() {
    return wheelwise::Game::current ? wheelwise::Game::current->userA.lvl4Total : 0;
}

}  // namespace

Level4Star::Level4Star(platform::Engine& engine, Pilot& pilot) : engine_(engine), p_(pilot) {}

void Level4Star::say(const std::string& what) {
    std::fprintf(stderr, "autopilot %7.2f s: %s (jobs %d, in %s)\n", p_.now(), what.c_str(),
                 total(), engine_.sceneName().c_str());
    if (p_.peek) {
        static int n = 0;
        char name[32];
        std::snprintf(name, sizeof name, "peek-%03d.png", ++n);
        p_.peek(name);
    }
}

Task Level4Star::waitForJob(int jobs, double seconds) {
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, seconds);
    if (!p_.ok()) say("the job did not end");
    // The job's end: the overlay, the line, the camera's look at what was built; the controls
    // come back after it.
    co_await p_.wait(6.0);
}

platform::Object* Level4Star::thing(const std::string& name) const {
    for (const auto& o : engine_.objects())
        if (!o->destroyed() && o->name() == name && o->getComponent<wheelwise::Collectible>())
            return o.get();
    return nullptr;
}

Vec2 Level4Star::at(const std::string& name) const {
    platform::Object* o = thing(name);
    return o ? o->position().xy() : Vec2{};
}

bool Level4Star::loaded(const std::string& name) const {
    platform::Object* o = thing(name);
    const auto* c = o ? o->getComponent<wheelwise::Collectible>() : nullptr;
    return c && c->isLoaded;
}

wheelwise::ActionButton* Level4Star::button(const std::string& root) const {
    platform::Object* o = p_.find(root + "/Controls/ActionButton");
    return o ? o->getComponent<wheelwise::ActionButton>() : nullptr;
}

// --- changing vehicle, as a child does it -------------------------------------------------------

// The pause button, then the vehicle's picture in the pause menu's row.
Task Level4Star::switchTo(const std::string& name, VehicleType kind) {
    for (int attempt = 0; attempt < 4 && wheelwise::VehicleSwitch::currentVehicle != kind;
         ++attempt) {
        co_await p_.tap(kPauseButton);
        co_await p_.wait(0.8);
        if (engine_.clock().timeScale() == 0.0f) co_await p_.tapControl("ChangeVehicle/" + name);
        co_await p_.wait(3.0);
        if (wheelwise::VehicleSwitch::currentVehicle != kind) {
            say("no change of vehicle yet");
            if (engine_.clock().timeScale() == 0.0f) co_await p_.tap(kResume);
            co_await p_.wait(1.5);
        }
    }
}

// A tap on the vehicle standing parked on the road, in view.
Task Level4Star::tapParked(const std::string& root, VehicleType kind) {
    for (int attempt = 0; attempt < 3 && wheelwise::VehicleSwitch::currentVehicle != kind;
         ++attempt) {
        platform::Object* car = p_.find("Parked" + root + "/Car");
        if (!car || !car->activeInHierarchy()) {
            say("no parked " + root + " to tap");
            co_return;
        }
        const Vec2 s = p_.screenOf(car->position().xy() + Vec2{0, 0.6f});
        if (!p_.onScreen(s)) {
            say("the parked " + root + " is not in view");
            co_return;
        }
        co_await p_.tap(s);
        co_await p_.wait(3.0);
    }
}

// --- the dump truck ---------------------------------------------------------------------------

Task Level4Star::loadIntoBed(const std::string& load) {
    for (int attempt = 0; attempt < 4 && !loaded(load); ++attempt) {
        platform::Object* bed = p_.find("DumpTruck/BodyPivot/Body/Bed");
        if (!bed || !thing(load)) {
            say("no bed or no " + load);
            co_return;
        }
        const Vec2 from = at(load);
        const Vec2 inBed = bed->transformPoint({1.22f, 1.0f});
        const float high = std::max(from.y, inBed.y) + 2.6f;
        // Up off the ground, over the cab, down into the bed.
        std::vector<Vec2> path;
        path.push_back(p_.screenOf(from));
        path.push_back(p_.screenOf(Vec2{from.x, high}));
        path.push_back(p_.screenOf(Vec2{inBed.x, high}));
        path.push_back(p_.screenOf(inBed));
        co_await p_.drag(std::move(path), 0.35, 0.4);
        co_await p_.wait(1.2);
        say(load + (loaded(load) ? " in the bed" : " not in the bed"));
    }
}

Task Level4Star::tip() {
    const int jobs = total() + 1;
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, 6.0);
    co_await waitForJob(jobs, 6.0);
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");  // the bed down again
    co_await p_.wait(1.5);
}

Task Level4Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the bricks for the new house");
    co_await p_.wait(2.0);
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

Task Level4Star::blade(bool down) {
    platform::Object* root = p_.find("Bulldozer");
    auto* dozer = root ? root->getComponentInChildren<wheelwise::Bulldozer>() : nullptr;
    if (!dozer || dozer->pushUp == down) co_await p_.tapControl("Bulldozer/Controls/ActionButton");
    co_await p_.wait(0.6);
}

Task Level4Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the barrels onto the dock");
    int next = total() + 1;
    co_await p_.driveTo(bz, 137.5f, 0.8f, 90);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.4f, [this, next] { return total() >= next || at("Barrels").x > 148.6f; }, 25);
    co_await p_.waitUntil([next] { return total() >= next; }, 5);
    if (!p_.ok())
        co_await p_.driveWhile(
            bz, 0.25f, [next] { return total() >= next; }, 8);
    co_await waitForJob(next, 4);

    say("the speedboat into the water");
    next = total() + 1;
    co_await p_.driveWhile(
        bz, 0.45f, [this, next] { return total() >= next || at("Speedboat").x > 171.0f; }, 30);
    p_.screenshot("site-harbor-speedboat.png");  // the boat going into the water
    co_await p_.driveWhile(
        bz, 0.45f, [next] { return total() >= next; }, 30);
    co_await waitForJob(next, 6);
    co_await blade(false);  // up, out of the water and on

    say("the rocks on the runway");
    next = total() + 1;
    co_await p_.driveTo(bz, 276.5f, 0.8f, 90);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.5f, [next] { return total() >= next; }, 45);
    co_await waitForJob(next, 4);
    co_await blade(false);

    say("the trees at the new airport");
    next = total() + 1;
    co_await p_.driveTo(bz, 400.0f, 0.8f, 60);
    co_await blade(true);
    co_await p_.driveWhile(
        bz, 0.35f, [next] { return total() >= next; }, 45);
    co_await waitForJob(next, 4);
    co_await blade(false);
}

// --- the helicopter -----------------------------------------------------------------------------

wheelwise::HelicopterPickUp* Level4Star::hook() const {
    platform::Object* root = p_.find("Helicopter");
    return root ? root->getComponentInChildren<wheelwise::HelicopterPickUp>() : nullptr;
}

Task Level4Star::climbTo(float y) {
    const std::string slider = "Helicopter/Controls/VertSlider";
    co_await p_.holdSlider(slider, 0);
    float value = 0;
    const double until = p_.now() + 15;
    while (p_.now() < until) {
        const float err = y - p_.bodyPosition("Helicopter").y;
        const float vel = p_.bodyVelocity("Helicopter").y;
        if (std::fabs(err) < 0.3f && std::fabs(vel) < 0.5f) break;
        const float want = std::clamp(err * 0.4f - vel * 0.2f, -1.0f, 1.0f);
        if (std::fabs(want - value) > 0.05f) {
            value = want;
            p_.moveSlider(slider, value);
        }
        co_await p_.wait(5 * kFrame - 1e-6);
    }
    p_.lift();
    co_await nextFrame();
}

Task Level4Star::flyTo(float x, float y) {
    co_await climbTo(y);
    co_await p_.driveTo("Helicopter", x, 0.5f, 90);
    co_await climbTo(y);
}

Task Level4Star::heliDelivery(const std::string& load, float areaX, float areaY,
                              const std::string& shot) {
    const int jobs = total() + 1;
    // Over the load, then down until the hook takes it.
    const Vec2 l = at(load);
    co_await flyTo(l.x - 2.5f, std::max(l.y + 4.0f, 12.0f));
    co_await climbTo(l.y + 4.0f);
    for (int attempt = 0; attempt < 4; ++attempt) {
        wheelwise::HelicopterPickUp* h = hook();
        const float below = h ? p_.bodyPosition("Helicopter").y - h->object().position().y : 2;
        co_await climbTo(at(load).y + below + 0.2f);
        co_await p_.driveTo("Helicopter", at(load).x, 0.4f, 10, 0.4f);
        co_await p_.waitUntil([this] { return hook() && hook()->riding(); }, 2.0);
        if (p_.ok()) break;
        say(load + ": not on the hook yet");
        co_await climbTo(at(load).y + below + 1.5f);
        co_await p_.driveTo("Helicopter", at(load).x - 2.5f, 0.5f, 10, 0.5f);
    }
    say(load + (hook() && hook()->riding() ? " on the hook" : " still not on the hook"));
    wheelwise::HelicopterPickUp* h = hook();
    const float below = h ? p_.bodyPosition("Helicopter").y - h->object().position().y : 2;
    co_await climbTo(std::max(13.0f, areaY + below + 1.5f));
    co_await p_.driveTo("Helicopter", areaX, 0.5f, 90);
    co_await climbTo(areaY + below);
    if (!shot.empty()) p_.screenshot(shot);
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, 4);
    if (!p_.ok()) {
        say(load + ": not there yet, closer");
        co_await p_.driveTo("Helicopter", areaX, 0.25f, 10, 0.3f);
        co_await climbTo(areaY + below - 0.3f);
    }
    co_await waitForJob(jobs, 8);
}

Task Level4Star::helicopter() {
    say("the helicopter: the roof onto the new house");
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

// --- the fire truck -----------------------------------------------------------------------------

wheelwise::FireTruck* Level4Star::fireTruck() const {
    platform::Object* root = p_.find("FireTruck");
    return root ? root->getComponentInChildren<wheelwise::FireTruck>() : nullptr;
}

Task Level4Star::hose(bool on) {
    wheelwise::FireTruck* ft = fireTruck();
    if (ft && ft->isHoseActive != on) co_await p_.tapControl("FireTruck/Controls/ActionButton");
    co_await p_.wait(0.3);
}

Task Level4Star::fireTruckJob() {
    say("the fire truck: the fire on the third floor");
    const int jobs = total() + 1;
    for (float x = 30.5f; total() < jobs && x < 40.5f; x += 1.5f) {
        co_await p_.driveTo("FireTruck", x, 0.5f, 60);
        co_await hose(true);
        co_await p_.wait(1.5);
        if (total() < jobs) p_.screenshot("site-cityapartment-fire.png");
        co_await p_.waitUntil([jobs] { return total() >= jobs; }, 8);
        if (!p_.ok()) {
            say("the fire still burns: closer");
            co_await hose(false);
        }
    }
    co_await waitForJob(jobs, 4);
    co_await hose(false);
}

// --- the crane: taken where it stands by the old house ------------------------------------------

Task Level4Star::crane() {
    say("the crane, tapped where it is parked");
    co_await p_.driveTo("FireTruck", 44.0f, 0.8f, 20);
    co_await tapParked("Crane", VehicleType::crane);
    if (wheelwise::VehicleSwitch::currentVehicle != VehicleType::crane)
        co_await switchTo("crane", VehicleType::crane);
    platform::Object* house = p_.find("OldHouse");
    auto* building = house ? house->getComponent<wheelwise::BuildingManager>() : nullptr;
    const int next = total() + 1;
    float x = 50.5f;
    co_await p_.driveTo("Crane", x, 0.4f, 15, 0.5f);
    for (int swing = 0; swing < 24 && total() < next; ++swing) {
        if (building && building->cleared()) break;
        co_await p_.tapControl("Crane/Controls/ActionButton");
        if (swing == 0) {
            co_await p_.wait(0.45);
            p_.screenshot("site-cityapartment-crane.png");
            co_await p_.wait(1.55);
        } else {
            co_await p_.wait(2.0);
        }
        if (swing % 4 == 3 && x < 52.5f) {
            x += 0.5f;
            co_await p_.driveTo("Crane", x, 0.3f, 6, 0.4f);
        }
    }
    say(building && building->cleared() ? "the old house is down" : "the old house still stands");
    co_await p_.waitUntil([next] { return total() >= next; }, 4);
    if (!p_.ok()) {
        // Into the cleared yard again, as a child drives on.
        co_await p_.driveTo("Crane", 44.0f, 0.8f, 10);
        co_await p_.driveTo("Crane", 50.0f, 0.8f, 10);
    }
    co_await waitForJob(next, 8);
}

// --- the garbage truck ---------------------------------------------------------------------------

// Past the can, then slowly back until the arm's reach holds it, and the button lifts it; again
// until the can has been emptied.
Task Level4Star::emptyCan(const std::string& name) {
    const std::string gt = "GarbageTruck";
    platform::Object* can = p_.find("CansRound/" + name);
    auto* trash = can ? can->getComponent<wheelwise::Trashcan>() : nullptr;
    platform::Object* root = p_.find(gt);
    auto* truck = root ? root->getComponentInChildren<wheelwise::GarbageTruck>() : nullptr;
    if (!trash || !truck) {
        say("no can " + name + " or no garbage truck");
        co_return;
    }
    for (int attempt = 0; attempt < 3 && !trash->hasDumpedOnce; ++attempt) {
        co_await p_.driveTo(gt, can->position().x + 4.0f, 0.6f, 60);
        co_await p_.driveWhile(
            gt, -0.3f, [truck, can] { return truck->bin.get() == can; }, 8);
        if (truck->bin.get() != can) {
            say(name + " is not in reach");
            continue;
        }
        co_await p_.tapControl(gt + "/Controls/ActionButton");
        co_await p_.wait(1.0);
        p_.screenshot("site-harbor-cans.png");
        co_await p_.waitUntil([trash] { return trash->hasDumpedOnce; }, 8);
        co_await p_.wait(2.0);
    }
    say(name + (trash->hasDumpedOnce ? " emptied" : " not emptied"));
}

Task Level4Star::garbageTruck() {
    say("the garbage truck: the harbour's cans");
    const int next = total() + 1;
    co_await emptyCan("Can1");
    co_await emptyCan("Can2");
    say("to the depot");
    co_await p_.driveTo("GarbageTruck", 123.5f, 0.8f, 20);
    co_await p_.waitUntil([next] { return total() >= next; }, 4);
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
    auto* reach = p_.find("Hook/Reach");
    auto* hookOf = reach ? reach->getComponent<wheelwise::TowHook>() : nullptr;
    for (int attempt = 0; attempt < 3 && !(hookOf && hookOf->isAttached); ++attempt) {
        auto* b = button(tt);
        if (b && b->CurrentState() == ActionType::tt_attach)
            co_await p_.tapControl(tt + "/Controls/ActionButton");
        co_await p_.wait(2.5);
        if (!(hookOf && hookOf->isAttached)) {
            say("the cart is not on the hook: back a little");
            co_await p_.driveWhile(
                tt, -0.25f, [] { return false; }, 0.5);
        }
    }
    p_.screenshot("site-workingairport-tow.png");
    co_await p_.driveTo(tt, 345.5f, 0.6f, 20, 0.6f);
    co_await p_.waitUntil([next] { return total() >= next; }, 4);
    if (!p_.ok()) co_await p_.driveTo(tt, 347.0f, 0.5f, 10, 0.4f);
    co_await waitForJob(next, 8);
    co_await p_.tapControl(tt + "/Controls/ActionButton");  // put it down
    co_await p_.wait(2.0);
}

// --- the whole run ----------------------------------------------------------------------------

Task Level4Star::run() {
    co_await p_.wait(1.5);
    co_await p_.tap(kSplash);
    co_await p_.wait(1.4);
    co_await p_.tap(kSplash);
    co_await p_.wait(2.4);
    co_await p_.tap(kStart);
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Job Board"; }, 10);
    co_await p_.wait(2.5);
    p_.screenshot("01-chooser.png");
    co_await p_.tap(kChooserDumpTruck);
    co_await p_.wait(1.8);
    p_.screenshot("02-job-board.png");
    co_await p_.tap(kLevel4Card);
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Level 4"; }, 10);
    co_await p_.wait(1.0);
    p_.screenshot("03-level-4.png");

    co_await dumpTruck();
    co_await switchTo("bulldozer", VehicleType::bulldozer);
    co_await bulldozer();
    co_await switchTo("helicopter", VehicleType::helicopter);
    co_await helicopter();
    co_await switchTo("firetruck", VehicleType::firetruck);
    co_await fireTruckJob();
    co_await crane();
    co_await switchTo("garbagetruck", VehicleType::garbagetruck);
    co_await garbageTruck();
    co_await switchTo("towtruck", VehicleType::towtruck);
    co_await towTruck();
    p_.screenshot("04-all-jobs-done.png");

    // Home: the back key pauses, the second goes to the job board.
    co_await p_.wait(3.0);
    co_await p_.backKey();
    co_await p_.wait(1.0);
    co_await p_.backKey();
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Job Board"; }, 10);
    co_await p_.wait(2.0);
    p_.screenshot("05-job-board-star.png");
    co_await p_.wait(0.5);
    say("done");
    p_.quit();
}

}  // namespace autopilot
