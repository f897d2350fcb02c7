#include "Level2Star.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Rigidbody2D.h"
#include "progress/Game.h"
#include "tools/FireTruck.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/VehicleSwitch.h"

namespace autopilot {
namespace {

using platform::Vec2;

constexpr double kFrame = 1.0 / 60.0;

// Places at 1280 x 720 (docs/content.md, "Where the big buttons are").
constexpr Vec2 kSplash{640, 360};
constexpr Vec2 kStart{640, 453};
constexpr Vec2 kChooserDumpTruck{240, 387};
constexpr Vec2 kLevel2Card{510, 407};
constexpr Vec2 kPauseButton{1207, 73};
constexpr Vec2 kResume{513, 333};
// The pause menu's vehicle buttons: dump truck, garbage truck, bulldozer, helicopter, fire truck.
constexpr Vec2 kPauseBulldozer{640, 503};
constexpr Vec2 kPauseHelicopter{773, 503};
constexpr Vec2 kPauseFireTruck{907, 503};

int total() {
    return wheelwise::Game::current ? wheelwise::Game::current->userA.lvl2Total : 0;
}

}  // namespace

Level2Star::Level2Star(platform::Engine& engine, Pilot& pilot) : engine_(engine), p_(pilot) {}

void Level2Star::say(const std::string& what) {
    std::fprintf(stderr, "autopilot %7.2f s: %s (jobs %d, in %s)\n", p_.now(), what.c_str(),
                 total(), engine_.sceneName().c_str());
    if (p_.peek) {
        static int n = 0;
        char name[32];
        std::snprintf(name, sizeof name, "peek-%03d.png", ++n);
        p_.peek(name);
    }
}

Task Level2Star::waitForJob(int jobs, double seconds) {
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, seconds);
    if (!p_.ok()) say("the job did not end");
    // The job's end: the overlay, the line, the camera's look at what was built; the controls
    // come back after it.
    co_await p_.wait(6.0);
}

platform::Object* Level2Star::thing(const std::string& name) const {
    // A load of the course by its own name (other objects share names like "Stone").
    for (const auto& o : engine_.objects())
        if (!o->destroyed() && o->name() == name && o->getComponent<wheelwise::Collectible>())
            return o.get();
    return nullptr;
}

Vec2 Level2Star::at(const std::string& name) const {
    platform::Object* o = thing(name);
    return o ? o->position().xy() : Vec2{};
}

bool Level2Star::loaded(const std::string& name) const {
    platform::Object* o = thing(name);
    const auto* c = o ? o->getComponent<wheelwise::Collectible>() : nullptr;
    return c && c->isLoaded;
}

// --- the dump truck ---------------------------------------------------------------------------

Task Level2Star::loadIntoBed(const std::string& load) {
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
        char where[96];
        std::snprintf(where, sizeof where, " (from %.1f, %.1f to %.1f, %.1f; now %.1f, %.1f)",
                      from.x, from.y, inBed.x, inBed.y, at(load).x, at(load).y);
        say(load + (loaded(load) ? " in the bed" : " not in the bed") + where);
    }
}

Task Level2Star::tip(int jobs) {
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");
    co_await p_.waitUntil([jobs] { return total() >= jobs; }, 6.0);
    co_await waitForJob(jobs, 6.0);
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");  // the bed down again
    co_await p_.wait(1.5);
}

Task Level2Star::dumpTruck() {
    const std::string dt = "DumpTruck";
    say("the dump truck: the helium tanks");
    co_await p_.wait(2.0);
    co_await loadIntoBed("Tank1");
    co_await loadIntoBed("Tank2");
    co_await p_.driveTo(dt, 25.0f, 0.8f, 20);
    p_.screenshot("site-balloonfactory.png");
    co_await tip(1);

    say("the gravel at the dam");
    co_await p_.driveTo(dt, 139.5f, 0.8f, 40);
    co_await loadIntoBed("Gravel1");
    co_await loadIntoBed("Gravel2");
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

// --- switching, as a child does it: the pause button, then the vehicle's picture -----------

Task Level2Star::switchTo(Vec2 button, wheelwise::VehicleType kind) {
    for (int attempt = 0; attempt < 4 && wheelwise::VehicleSwitch::currentVehicle != kind;
         ++attempt) {
        co_await p_.tap(kPauseButton);
        co_await p_.wait(0.8);
        if (engine_.clock().timeScale() == 0.0f) co_await p_.tap(button);
        co_await p_.wait(3.0);
        if (wheelwise::VehicleSwitch::currentVehicle != kind) {
            say("no change of vehicle yet");
            if (engine_.clock().timeScale() == 0.0f) co_await p_.tap(kResume);
            co_await p_.wait(1.5);
        }
    }
}

// --- the bulldozer ------------------------------------------------------------------------------

Task Level2Star::blade() {
    co_await p_.tapControl("Bulldozer/Controls/ActionButton");
    co_await p_.wait(0.6);
}

Task Level2Star::bulldozer() {
    const std::string bz = "Bulldozer";
    say("the bulldozer: the rock into the dam's gap");
    co_await p_.driveTo(bz, 100.0f, 0.8f, 40);
    co_await blade();
    co_await p_.driveWhile(
        bz, 0.45f, [this] { return total() >= 6 || at("Rock").x > 110.0f; }, 20);
    co_await p_.waitUntil([] { return total() >= 6; }, 6);
    if (!p_.ok()) {
        co_await p_.driveWhile(
            bz, 0.35f, [] { return total() >= 6; }, 10);
    }
    co_await waitForJob(6, 4);

    say("the sand onto its stand");
    co_await p_.driveWhile(
        bz, 0.4f, [this] { return total() >= 7 || at("Sand").x > 126.9f; }, 25);
    co_await p_.waitUntil([] { return total() >= 7; }, 5);
    if (!p_.ok())
        co_await p_.driveWhile(
            bz, 0.25f, [] { return total() >= 7; }, 8);
    p_.screenshot("site-dam.png");
    co_await waitForJob(7, 4);
    co_await blade();  // up for the hills

    say("the boulders at the quarry");
    co_await p_.driveTo(bz, 236.0f, 0.8f, 50);
    co_await blade();
    co_await p_.driveWhile(
        bz, 0.5f, [] { return total() >= 8; }, 45);
    co_await waitForJob(8, 4);
    co_await blade();

    say("the three pines at the sawmill");
    co_await p_.driveTo(bz, 362.0f, 0.8f, 60);
    co_await blade();
    co_await p_.driveWhile(
        bz, 0.35f, [] { return total() >= 9; }, 45);
    co_await waitForJob(9, 4);
    co_await blade();
}

// --- the helicopter -----------------------------------------------------------------------------

wheelwise::HelicopterPickUp* Level2Star::hook() const {
    platform::Object* root = p_.find("Helicopter");
    return root ? root->getComponentInChildren<wheelwise::HelicopterPickUp>() : nullptr;
}

Task Level2Star::climbTo(float y) {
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

Task Level2Star::flyTo(float x, float y) {
    co_await climbTo(y);
    co_await p_.driveTo("Helicopter", x, 0.5f, 60);
    co_await climbTo(y);
}

Task Level2Star::heliDelivery(const std::string& load, float areaX, float areaY, int jobs,
                              const std::string& shot) {
    // Over the load, then down until the hook takes it.
    const Vec2 l = at(load);
    co_await flyTo(l.x - 2.5f, l.y + 4.0f);
    for (int attempt = 0; attempt < 4; ++attempt) {
        wheelwise::HelicopterPickUp* h = hook();
        const float below = h ? p_.bodyPosition("Helicopter").y - h->object().position().y : 2;
        co_await climbTo(at(load).y + below + 0.2f);
        co_await p_.driveTo("Helicopter", at(load).x, 0.4f, 10, 0.4f);
        co_await p_.waitUntil([this] { return hook() && hook()->riding(); }, 2.0);
        if (p_.ok()) break;
        {
            char where[128];
            const Vec2 heli = p_.bodyPosition("Helicopter");
            const Vec2 hk = hook() ? hook()->object().position().xy() : Vec2{};
            std::snprintf(where, sizeof where,
                          " (helicopter %.1f, %.1f; hook %.1f, %.1f; load %.1f, %.1f)", heli.x,
                          heli.y, hk.x, hk.y, at(load).x, at(load).y);
            say(load + ": not on the hook yet" + where);
        }
        co_await climbTo(at(load).y + below + 1.5f);
        co_await p_.driveTo("Helicopter", at(load).x - 2.5f, 0.5f, 10, 0.5f);
    }
    say(load + (hook() && hook()->riding() ? " on the hook" : " still not on the hook"));
    wheelwise::HelicopterPickUp* h = hook();
    const float below = h ? p_.bodyPosition("Helicopter").y - h->object().position().y : 2;
    co_await climbTo(std::max(13.0f, areaY + below + 1.5f));
    co_await p_.driveTo("Helicopter", areaX, 0.5f, 60);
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

Task Level2Star::helicopter() {
    say("the helicopter: the balloons onto the factory");
    co_await heliDelivery("Balloons", 38.0f, 8.2f, 10, "site-balloonfactory-helicopter.png");
    say("the cement bags up the dam");
    co_await heliDelivery("CementBags", 152.0f, 9.3f, 11, "site-dam-helicopter.png");
    say("the tool box to the quarry's crane");
    co_await heliDelivery("ToolBox", 261.2f, 10.7f, 12, "");
    say("the giant saw into the mill");
    co_await heliDelivery("GiantSaw", 349.0f, 5.2f, 13, "site-sawmill-helicopter.png");
    co_await climbTo(8.0f);
}

// --- the fire truck -----------------------------------------------------------------------------

wheelwise::FireTruck* Level2Star::fireTruck() const {
    platform::Object* root = p_.find("FireTruck");
    return root ? root->getComponentInChildren<wheelwise::FireTruck>() : nullptr;
}

float Level2Star::nearestHeap() const {
    float x = 249.5f;  // where the first heap lies at the start
    bool found = false;
    for (const char* name : {"GravelSpill/Heap1", "GravelSpill/Heap2", "GravelSpill/Heap3"})
        if (platform::Object* o = p_.find(name); o && o->activeInHierarchy()) {
            x = found ? std::min(x, o->position().x) : o->position().x;
            found = true;
        }
    return x;
}

Task Level2Star::hose(bool on) {
    wheelwise::FireTruck* ft = fireTruck();
    if (ft && ft->isHoseActive != on) co_await p_.tapControl("FireTruck/Controls/ActionButton");
    co_await p_.wait(0.3);
}

Task Level2Star::putOut(float from, int jobs, const std::string& shot) {
    for (float x = from; total() < jobs && x < from + 10.0f; x += 1.5f) {
        co_await p_.driveTo("FireTruck", x, 0.5f, 40);
        co_await hose(true);
        co_await p_.wait(1.5);
        if (total() < jobs && !shot.empty()) p_.screenshot(shot);
        co_await p_.waitUntil([jobs] { return total() >= jobs; }, 8);
        if (!p_.ok()) {
            say("the fire still burns: closer");
            co_await hose(false);
        }
    }
    co_await waitForJob(jobs, 4);
    co_await hose(false);
}

Task Level2Star::fireTruckJobs() {
    const std::string ft = "FireTruck";
    say("the fire truck: the fire on the balloon factory");
    co_await putOut(36.0f, 14, "site-balloonfactory-fire.png");

    say("the tool box on the dam's gate");
    co_await p_.driveTo(ft, 101.1f, 0.3f, 40, 1.0f);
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
    for (float back : {10.5f, 12.0f, 9.0f, 13.5f, 7.5f, 15.0f}) {
        if (total() >= 16) break;
        if (!first) {
            say("the gravel is still there: from elsewhere");
            co_await p_.driveTo(ft, nearestHeap() - back, 0.3f, 12, 0.5f);
        }
        co_await hose(true);
        co_await p_.wait(1.0);
        if (first) p_.screenshot("site-quarry-hose.png");
        first = false;
        co_await p_.waitUntil([] { return total() >= 16; }, 8);
        if (!p_.ok()) co_await hose(false);
    }
    co_await waitForJob(16, 4);
    co_await hose(false);

    say("the fire at the sawmill");
    co_await putOut(370.0f, 17, "site-sawmill-fire.png");
}

// --- the whole run ----------------------------------------------------------------------------

Task Level2Star::run() {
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
    co_await p_.tap(kLevel2Card);
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Level 2"; }, 10);
    co_await p_.wait(1.0);
    p_.screenshot("03-level-2.png");

    co_await dumpTruck();
    co_await switchTo(kPauseBulldozer, wheelwise::VehicleType::bulldozer);
    co_await bulldozer();
    co_await switchTo(kPauseHelicopter, wheelwise::VehicleType::helicopter);
    co_await helicopter();
    co_await switchTo(kPauseFireTruck, wheelwise::VehicleType::firetruck);
    co_await fireTruckJobs();
    // The level's own "all done" line, after the vehicle's.
    co_await p_.waitUntil(
        [this] {
            platform::Object* o = p_.find("Speech/SpeechBox");
            auto* box = o ? o->getComponent<wheelwise::NewTextBox>() : nullptr;
            auto* line = box ? box->currentMessage() : nullptr;
            return line && line->enterText == "zv_level2_done";
        },
        20);
    say(p_.ok() ? "the level's line" : "no level line");
    co_await p_.wait(0.5);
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
