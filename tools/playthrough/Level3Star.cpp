#include "Level3Star.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "jobs/Collectible.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "progress/Game.h"
#include "tools/Bulldozer.h"
#include "tools/FireTruck.h"
#include "tools/HelicopterPickUp.h"
#include "tools/TowHook.h"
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
constexpr Vec2 kLevel3Card{770, 407};
constexpr Vec2 kPauseButton{1207, 73};
constexpr Vec2 kResume{513, 333};

int total() {
    return wheelwise::Game::current ? wheelwise::Game::current->userA.lvl3Total : 0;
}

}  // namespace

Level3Star::Level3Star(platform::Engine& engine, Pilot& pilot) : engine_(engine), p_(pilot) {}

void Level3Star::say(const std::string& what) {
    std::fprintf(stderr, "autopilot %7.2f s: %s (jobs %d, in %s)\n", p_.now(), what.c_str(),
                 total(), engine_.sceneName().c_str());
    if (p_.peek) {
        static int n = 0;
        char name[32];
        std::snprintf(name, sizeof name, "peek-%03d.png", ++n);
        p_.peek(name);
    }
}

Task Level3Star::waitForJob(int jobs, double seconds) {
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, seconds);
    if (!p_.ok()) say("the job did not end");
    // The job's end: the overlay, the line, the camera's look at what was built; the controls
    // come back after it.
    co_await p_.wait(6.0);
}

platform::Object* Level3Star::thing(const std::string& name) const {
    for (const auto& o : engine_.objects())
        if (!o->destroyed() && o->name() == name && o->getComponent<wheelwise::Collectible>())
            return o.get();
    return nullptr;
}

Vec2 Level3Star::at(const std::string& name) const {
    platform::Object* o = thing(name);
    return o ? o->position().xy() : Vec2{};
}

bool Level3Star::loaded(const std::string& name) const {
    platform::Object* o = thing(name);
    const auto* c = o ? o->getComponent<wheelwise::Collectible>() : nullptr;
    return c && c->isLoaded;
}

wheelwise::ActionButton* Level3Star::button(const std::string& root) const {
    platform::Object* o = p_.find(root + "/Controls/ActionButton");
    return o ? o->getComponent<wheelwise::ActionButton>() : nullptr;
}

// --- changing vehicle, as a child does it -------------------------------------------------------

// The pause button, then the vehicle's picture in the pause menu's row.
Task Level3Star::switchTo(const std::string& name, VehicleType kind) {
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

// --- the dump truck ---------------------------------------------------------------------------

// The truck pushes each load ahead of it onto its drop place as it drives on (each lies just
// before its place), as a child driving through does it.
Task Level3Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the couch, the bricks, the paint and the cannon, bumped onto their "
        "places");
    co_await p_.wait(2.0);
    const struct {
        float x;
        const char* what;
    } stops[] = {{42.0f, "couch"}, {176.0f, "bricks"}, {196.0f, "paint"}, {436.0f, "cannon"}};
    for (const auto& stop : stops) {
        const int next = total() + 1;
        co_await p_.driveTo(dt, stop.x, 0.8f, 90);
        co_await p_.waitUntil([next] { return total() >= next; }, 6);
        if (!p_.ok()) say(std::string("the ") + stop.what + " is not there yet");
        co_await waitForJob(next, 4);
    }
}

// --- the tow truck: the jeep stuck in the sand --------------------------------------------------

Task Level3Star::towTruck() {
    const std::string tt = "TowTruck";
    say("the tow truck: the stuck jeep");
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
            say("the jeep is not on the hook: back a little");
            co_await p_.driveWhile(
                tt, -0.25f, [] { return false; }, 0.5);
        }
    }
    p_.screenshot("site-dig-tow.png");
    co_await p_.driveTo(tt, 462.0f, 0.8f, 20, 0.6f);
    co_await waitForJob(next, 8);
}

// --- the bulldozer ---------------------------------------------------------------------------

Task Level3Star::blade(bool down) {
    platform::Object* root = p_.find("Bulldozer");
    auto* dozer = root ? root->getComponentInChildren<wheelwise::Bulldozer>() : nullptr;
    if (!dozer || dozer->pushUp == down) co_await p_.tapControl("Bulldozer/Controls/ActionButton");
    co_await p_.wait(0.6);
}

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
        bz, 1.0f, [next] { return total() >= next; }, 60);
    co_await waitForJob(next, 4);
    // Blade up over the hills to the new museum (a lowered blade digs into a slope).
    co_await blade(false);
    say("the statue onto its stand");
    next = total() + 1;
    co_await p_.driveWhile(
        bz, 1.0f, [next] { return total() >= next; }, 60);
    co_await waitForJob(next, 4);
    say("the dig: the soil, then the treasure");
    co_await p_.driveTo(bz, 385.0f, 0.8f, 90);
    co_await blade(true);
    for (int job = 0; job < 2; ++job) {
        next = total() + 1;
        co_await p_.driveWhile(
            bz, 1.0f, [next] { return total() >= next; }, 30);
        co_await waitForJob(next, 4);
    }
    co_await blade(false);
}

// --- the helicopter -----------------------------------------------------------------------------

wheelwise::HelicopterPickUp* Level3Star::hook() const {
    platform::Object* root = p_.find("Helicopter");
    return root ? root->getComponentInChildren<wheelwise::HelicopterPickUp>() : nullptr;
}

Task Level3Star::climbTo(float y) {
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

Task Level3Star::flyTo(float x, float y) {
    co_await climbTo(y);
    co_await p_.driveTo("Helicopter", x, 0.5f, 90);
    co_await climbTo(y);
}

Task Level3Star::heliDelivery(const std::string& load, float areaX, float areaY,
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

wheelwise::FireTruck* Level3Star::fireTruck() const {
    platform::Object* root = p_.find("FireTruck");
    return root ? root->getComponentInChildren<wheelwise::FireTruck>() : nullptr;
}

Task Level3Star::hose(bool on) {
    wheelwise::FireTruck* ft = fireTruck();
    if (ft && ft->isHoseActive != on) co_await p_.tapControl("FireTruck/Controls/ActionButton");
    co_await p_.wait(0.3);
}

Task Level3Star::fireTruckJobs() {
    say("the fire truck: the shed's fire");
    int jobs = total() + 1;
    for (float x = 207.0f; total() < jobs && x > 199.0f; x -= 2.0f) {
        co_await p_.driveTo("FireTruck", x, 0.5f, 60);
        co_await hose(true);
        co_await p_.wait(1.5);
        if (total() < jobs) p_.screenshot("site-supplyyard-fire.png");
        co_await p_.waitUntil([jobs] { return total() >= jobs; }, 10);
        if (!p_.ok()) {
            say("the fire still burns: further back");
            co_await hose(false);
        }
    }
    co_await waitForJob(jobs, 4);
    co_await hose(false);
    say("the painting, with the ladder");
    jobs = total() + 1;
    co_await p_.driveTo("FireTruck", 299.0f, 0.5f, 60, 0.6f);
    for (int attempt = 0; attempt < 3 && total() < jobs; ++attempt) {
        auto* b = button("FireTruck");
        if (b && b->CurrentState() == ActionType::ft_ladder)
            co_await p_.tapControl("FireTruck/Controls/ActionButton");
        else
            say("no ladder here");
        co_await p_.wait(1.0);
        p_.screenshot("site-museumconstruction-ladder.png");
        co_await p_.waitUntil([jobs] { return total() >= jobs; }, 8);
        if (!p_.ok()) co_await p_.driveTo("FireTruck", 298.8f, 0.3f, 10, 0.4f);
    }
    co_await waitForJob(jobs, 8);
}

// --- the cement mixer: it stands by the villa's garden path --------------------------------------

Task Level3Star::cementMixer() {
    say("the cement mixer: the garden path");
    const int next = total() + 1;
    co_await p_.wait(1.0);
    co_await p_.tapControl("CementMixer/Controls/ActionButton");
    co_await p_.wait(3.0);
    p_.screenshot("site-villa-path.png");
    co_await p_.waitUntil([next] { return total() >= next; }, 20);
    if (!p_.ok()) {
        say("the path is not poured yet: along it");
        co_await p_.driveTo("CementMixer", 66.0f, 0.5f, 15, 0.3f);
    }
    co_await waitForJob(next, 10);
    co_await p_.tapControl("CementMixer/Controls/ActionButton");  // the drum stops
    co_await p_.wait(1.0);
}

// --- the whole run ----------------------------------------------------------------------------

Task Level3Star::run() {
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
    co_await p_.tap(kLevel3Card);
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Level 3"; }, 10);
    co_await p_.wait(1.0);
    p_.screenshot("03-level-3.png");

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
