/*
 * Plays a level through the Pilot's taps, drags and drives: from the title to the job board,
 * through the subclass's route(), and home again. The moves read the game's own state (the job
 * counter, the current vehicle, the action button's offer) to decide whether to act, try again or
 * go on. Tries and waits are bounded, and a failed move is reported with say() and not thrown, so
 * a run goes on to its end even when a job was missed. p_.ok() tells how the wait just before it
 * ended, so it is read before another wait starts.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "jobs/Collectible.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "progress/Game.h"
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
// One card for each level, indexed by level_ - 1.
constexpr Vec2 kCards[] = {{250, 407}, {510, 407}, {770, 407}, {1030, 407}};
constexpr Vec2 kPauseButton{1207, 73};
constexpr Vec2 kResume{513, 333};

}  // namespace

// The clamp keeps kCards[level_ - 1] inside its four entries; a level of 7 would play level 4.
LevelPlan::LevelPlan(platform::Engine& engine, Pilot& pilot, int level)
    : engine_(engine), p_(pilot), level_(std::clamp(level, 1, 4)) {}

// Before a game exists this is 0, so say() can be used from the title on.
int LevelPlan::total() const {
    if (!wheelwise::Game::current) return 0;
    const auto& u = wheelwise::Game::current->userA;
    switch (level_) {
        case 1:
            return u.lvl1Total;
        case 2:
            return u.lvl2Total;
        case 3:
            return u.lvl3Total;
        default:
            return u.lvl4Total;
    }
}

void LevelPlan::say(const std::string& what) {
    std::fprintf(stderr, "autopilot %7.2f s: %s (jobs %d, in %s)\n", p_.now(), what.c_str(),
                 total(), engine_.sceneName().c_str());
    if (p_.peek) {
        // The number runs on through the whole process, so each picture gets a name of its own:
        // peek-001.png, peek-002.png.
        static int n = 0;
        char name[32];
        std::snprintf(name, sizeof name, "peek-%03d.png", ++n);
        p_.peek(name);
    }
}

// `jobs` is the count to reach, not how many to add: with 3 done, waiting for the next job means
// passing 4. A timeout is only logged, and the 6 s pass either way.
Task LevelPlan::waitForJob(int jobs, double seconds) {
    co_await p_.waitUntil([this, jobs] { return total() >= jobs; }, seconds);
    if (!p_.ok()) say("the job did not end");
    // The job's end: the overlay, the line, the camera's look at what was built; the controls
    // come back after it.
    co_await p_.wait(6.0);
}

// The engine's list owns the object. Callers look it up again after a wait and do not keep the
// pointer, as the object may be gone by then.
platform::Object* LevelPlan::thing(const std::string& name) const {
    for (const auto& o : engine_.objects())
        if (!o->destroyed() && o->name() == name && o->getComponent<wheelwise::Collectible>())
            return o.get();
    return nullptr;
}

// A missing load gives a default Vec2, which looks like a real place; loadIntoBed() therefore asks
// thing() first.
Vec2 LevelPlan::at(const std::string& name) const {
    platform::Object* o = thing(name);
    return o ? o->position().xy() : Vec2{};
}

bool LevelPlan::loaded(const std::string& name) const {
    platform::Object* o = thing(name);
    const auto* c = o ? o->getComponent<wheelwise::Collectible>() : nullptr;
    return c && c->isLoaded;
}

wheelwise::ActionButton* LevelPlan::button(const std::string& root) const {
    platform::Object* o = p_.find(root + "/Controls/ActionButton");
    return o ? o->getComponent<wheelwise::ActionButton>() : nullptr;
}

// --- the whole run ----------------------------------------------------------------------------

Task LevelPlan::run() {
    const std::string scene = "Level " + std::to_string(level_);
    co_await p_.wait(1.5);
    co_await p_.tap(kSplash);
    co_await p_.wait(1.4);
    co_await p_.tap(kSplash);
    co_await p_.wait(2.4);
    co_await p_.tap(kStart);
    // Changes of scene are waited for by name, with 10 s as the limit, as a fixed pause could be
    // too short for a load.
    co_await p_.waitUntil([this] { return engine_.sceneName() == "Job Board"; }, 10);
    co_await p_.wait(2.5);
    p_.screenshot("01-chooser.png");
    co_await p_.tap(kChooserDumpTruck);
    co_await p_.wait(1.8);
    p_.screenshot("02-job-board.png");
    co_await p_.tap(kCards[level_ - 1]);
    co_await p_.waitUntil([this, &scene] { return engine_.sceneName() == scene; }, 10);
    co_await p_.wait(1.0);
    p_.screenshot("03-level-" + std::to_string(level_) + ".png");

    co_await route();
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

// --- changing vehicle ---------------------------------------------------------------------------

Task LevelPlan::switchTo(const std::string& name, VehicleType kind) {
    // Nothing is tapped when the wanted vehicle is already driven.
    for (int attempt = 0; attempt < 4 && wheelwise::VehicleSwitch::currentVehicle != kind;
         ++attempt) {
        co_await p_.tap(kPauseButton);
        co_await p_.wait(0.8);
        // A time scale of 0 is the sign that the pause menu is open; without it the tap would land
        // on the running level.
        if (engine_.clock().timeScale() == 0.0f) co_await p_.tapControl("ChangeVehicle/" + name);
        co_await p_.wait(3.0);
        if (wheelwise::VehicleSwitch::currentVehicle != kind) {
            say("no change of vehicle yet");
            // The menu is closed again so that the next try can begin with the pause button.
            if (engine_.clock().timeScale() == 0.0f) co_await p_.tap(kResume);
            co_await p_.wait(1.5);
        }
    }
}

Task LevelPlan::tapParked(const std::string& root, VehicleType kind) {
    co_await tapVehicle("Parked" + root + "/Car", 0.6f, root, kind);
}

Task LevelPlan::tapPicture(const std::string& path, VehicleType kind) {
    co_await tapVehicle(path, 0.0f, path, kind);
}

// A missing, hidden or off-screen vehicle ends this at once, with no result for the caller, who
// must check currentVehicle. The place on the screen is worked out anew for each tap, as the view
// may have moved.
Task LevelPlan::tapVehicle(const std::string& path, float up, const std::string& what,
                           VehicleType kind) {
    for (int attempt = 0; attempt < 3 && wheelwise::VehicleSwitch::currentVehicle != kind;
         ++attempt) {
        platform::Object* car = p_.find(path);
        if (!car || !car->activeInHierarchy()) {
            say("no parked " + what + " to tap");
            co_return;
        }
        const Vec2 s = p_.screenOf(car->position().xy() + Vec2{0, up});
        if (!p_.onScreen(s)) {
            say("the parked " + what + " is not in view");
            co_return;
        }
        co_await p_.tap(s);
        co_await p_.wait(3.0);
    }
}

Task LevelPlan::wipe(const std::string& root) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        auto* b = button(root);
        // The same button works the vehicle's tool once the screen is clear, so the offer is read
        // before each tap; one tap too many would set the tool off.
        if (!b || b->CurrentState() != ActionType::all_wash) break;
        co_await p_.tapControl(root + "/Controls/ActionButton");
        co_await p_.wait(1.0);
    }
}

// --- the dump truck ---------------------------------------------------------------------------

Task LevelPlan::loadIntoBed(const std::string& load) {
    for (int attempt = 0; attempt < 4 && !loaded(load); ++attempt) {
        platform::Object* bed = p_.find("DumpTruck/BodyPivot/Body/Bed");
        if (!bed || !thing(load)) {
            say("no bed or no " + load);
            co_return;
        }
        const Vec2 from = at(load);
        // The point is in the bed's own coordinates, so it follows the truck wherever it stands.
        const Vec2 inBed = bed->transformPoint({1.22f, 1.0f});
        // Measured from the higher end: with the load at 0.5 and the bed at 1.9, the drag passes
        // at 4.5.
        const float high = std::max(from.y, inBed.y) + 2.6f;
        // Up off the ground, over the cab, down into the bed.
        std::vector<Vec2> path;
        path.push_back(p_.screenOf(from));
        path.push_back(p_.screenOf(Vec2{from.x, high}));
        path.push_back(p_.screenOf(Vec2{inBed.x, high}));
        path.push_back(p_.screenOf(inBed));
        // The four screen points are fixed before the drag begins, so they fit only while the view
        // stays still.
        co_await p_.drag(std::move(path), 0.35, 0.4);
        co_await p_.wait(1.2);
        char where[96];
        std::snprintf(where, sizeof where, " (from %.1f, %.1f to %.1f, %.1f; now %.1f, %.1f)",
                      from.x, from.y, inBed.x, inBed.y, at(load).x, at(load).y);
        say(load + (loaded(load) ? " in the bed" : " not in the bed") + where);
    }
}

Task LevelPlan::tip(int jobs) {
    // The goal is fixed before the wipe and the tap, so a count that rises during them is not
    // asked for twice.
    if (jobs == 0) jobs = total() + 1;
    co_await wipe("DumpTruck");  // mud on the screen first: the button wipes it
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");
    // Together with waitForJob() the count has up to 12 s to come before the miss is logged.
    co_await p_.waitUntil([this, jobs] { return total() >= jobs; }, 6.0);
    co_await waitForJob(jobs, 6.0);
    co_await p_.tapControl("DumpTruck/Controls/ActionButton");  // the bed down again
    co_await p_.wait(1.5);
}

// --- the bulldozer ------------------------------------------------------------------------------

Task LevelPlan::blade(bool down) {
    platform::Object* root = p_.find("Bulldozer");
    auto* dozer = root ? root->getComponentInChildren<wheelwise::Bulldozer>() : nullptr;
    // pushUp equal to `down` means the blade is in the wrong position: up when it should be down,
    // or down when it should be up. If no bulldozer is found the button is tapped anyway.
    if (!dozer || dozer->pushUp == down) co_await p_.tapControl("Bulldozer/Controls/ActionButton");
    co_await p_.wait(0.6);
}

// --- the helicopter -----------------------------------------------------------------------------

wheelwise::HelicopterPickUp* LevelPlan::hook() const {
    platform::Object* root = p_.find("Helicopter");
    return root ? root->getComponentInChildren<wheelwise::HelicopterPickUp>() : nullptr;
}

// Holds the vertical slider and corrects it until the helicopter is within 0.3 of `y` and slower
// than 0.5. After 15 s it gives up without a word, so the height is not certain afterwards.
Task LevelPlan::climbTo(float y) {
    const std::string slider = "Helicopter/Controls/VertSlider";
    co_await p_.holdSlider(slider, 0);
    float value = 0;
    const double until = p_.now() + 15;
    while (p_.now() < until) {
        const float err = y - p_.bodyPosition("Helicopter").y;
        const float vel = p_.bodyVelocity("Helicopter").y;
        if (std::fabs(err) < 0.3f && std::fabs(vel) < 0.5f) break;
        // The distance pulls and the present speed brakes, which keeps it from overshooting. At 4
        // below and rising at 2 this is 1.6 - 0.4, cut to full lift; at 1 below with the same
        // speed it is 0, so the slider goes to the middle before the height is reached.
        const float want = std::clamp(err * 0.4f - vel * 0.2f, -1.0f, 1.0f);
        // Small changes are skipped, so the finger moves only when it matters.
        if (std::fabs(want - value) > 0.05f) {
            value = want;
            p_.moveSlider(slider, value);
        }
        // Just under five frames, about 0.083 s, between corrections.
        co_await p_.wait(5 * kFrame - 1e-6);
    }
    // The slider is let go on both ways out of the loop, and a frame passes before the next move
    // uses the screen.
    p_.lift();
    co_await nextFrame();
}

Task LevelPlan::flyTo(float x, float y, double seconds) {
    co_await climbTo(y);
    co_await p_.driveTo("Helicopter", x, 0.5f, seconds);
    // The height may have drifted on the leg, so it is set once more.
    co_await climbTo(y);
}

Task LevelPlan::heliDelivery(const std::string& load, float areaX, float areaY,
                             const std::string& shot, int jobs) {
    if (jobs == 0) jobs = total() + 1;
    // Over the load, then down until the hook takes it.
    const Vec2 l = at(load);
    // The approach ends 2.5 to the left of the load and 4 above it, so that the hook then comes in
    // from the side. With a cruise height the helicopter sinks to that level only after the leg is
    // flown.
    if (flight.cruise > 0) {
        co_await flyTo(l.x - 2.5f, std::max(l.y + 4.0f, flight.cruise), flight.legSeconds);
        co_await climbTo(l.y + 4.0f);
    } else {
        co_await flyTo(l.x - 2.5f, l.y + 4.0f, flight.legSeconds);
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        wheelwise::HelicopterPickUp* h = hook();
        // climbTo() steers the body, but it is the hook that must meet the load, so its hang is
        // measured. With the body at 10 and the hook at 8 this is 2, and a load at 1 gives a
        // height of 3.2, the hook 0.2 above it. Without a hook, 2 is assumed.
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
        // Up and back to the left, so that the next try comes in afresh. After four misses the
        // flight to the area goes ahead all the same.
        co_await climbTo(at(load).y + below + 1.5f);
        co_await p_.driveTo("Helicopter", at(load).x - 2.5f, 0.5f, 10, 0.5f);
    }
    say(load + (hook() && hook()->riding() ? " on the hook" : " still not on the hook"));
    // Measured again, since the hook may hang differently now that it carries a load.
    wheelwise::HelicopterPickUp* h = hook();
    const float below = h ? p_.bodyPosition("Helicopter").y - h->object().position().y : 2;
    // At least 13 on the way over, and more for a high place: an area at 10.4 with a hang of 2
    // gives 13.9.
    co_await climbTo(std::max(13.0f, areaY + below + 1.5f));
    co_await p_.driveTo("Helicopter", areaX, 0.5f, flight.legSeconds);
    co_await climbTo(areaY + below);
    if (!shot.empty()) p_.screenshot(shot);
    co_await p_.waitUntil([this, jobs] { return total() >= jobs; }, 4);
    if (!p_.ok()) {
        say(load + ": not there yet, closer");
        // Half the tolerance and 0.3 lower, for a load that hangs just outside its place.
        co_await p_.driveTo("Helicopter", areaX, 0.25f, 10, 0.3f);
        co_await climbTo(areaY + below - 0.3f);
    }
    co_await waitForJob(jobs, 8);
}

// --- the fire truck -----------------------------------------------------------------------------

wheelwise::FireTruck* LevelPlan::fireTruck() const {
    platform::Object* root = p_.find("FireTruck");
    return root ? root->getComponentInChildren<wheelwise::FireTruck>() : nullptr;
}

Task LevelPlan::hose(bool on) {
    wheelwise::FireTruck* ft = fireTruck();
    // The button toggles the hose, so it is tapped only when the hose is not yet as wanted;
    // calling this twice with the same value is harmless.
    if (ft && ft->isHoseActive != on) co_await p_.tapControl("FireTruck/Controls/ActionButton");
    co_await p_.wait(0.3);
}

Task LevelPlan::putOut(Hosing where, const std::string& shot, int jobs) {
    if (jobs == 0) jobs = total() + 1;
    float x = where.from;
    // The goal stays the same for all tries, and a finished job ends the loop. A negative step
    // backs away: from 207 by -2 with 4 tries gives 207, 205, 203 and 201.
    for (int i = 0; i < where.tries && total() < jobs; ++i, x += where.step) {
        co_await p_.driveTo("FireTruck", x, 0.5f, where.driveSeconds);
        co_await hose(true);
        co_await p_.wait(1.5);
        if (total() < jobs && !shot.empty()) p_.screenshot(shot);
        co_await p_.waitUntil([this, jobs] { return total() >= jobs; }, where.waitSeconds);
        if (!p_.ok()) {
            say("the fire still burns: from elsewhere");
            // Off before the truck moves; the next try turns it on again at the new place.
            co_await hose(false);
        }
    }
    co_await waitForJob(jobs, 4);
    co_await hose(false);
}

Task LevelPlan::ladderRescue(float retryX, float retryTolerance, const std::string& shot) {
    const std::string ft = "FireTruck";
    const int jobs = total() + 1;
    for (int attempt = 0; attempt < 3 && total() < jobs; ++attempt) {
        auto* b = button(ft);
        // Elsewhere the same button may offer another action, so it is tapped only when it offers
        // the ladder. If not, the try still runs its waits and the creep to retryX brings the next
        // chance.
        if (b && b->CurrentState() == ActionType::ft_ladder)
            co_await p_.tapControl(ft + "/Controls/ActionButton");
        else
            say("no ladder here");
        co_await p_.wait(1.0);
        if (!shot.empty()) p_.screenshot(shot);
        co_await p_.waitUntil([this, jobs] { return total() >= jobs; }, 8);
        if (!p_.ok()) co_await p_.driveTo(ft, retryX, retryTolerance, 10, 0.4f);
    }
    co_await waitForJob(jobs, 8);
}

// --- the garbage truck ---------------------------------------------------------------------------

Task LevelPlan::emptyCan(const std::string& name, const std::string& shot) {
    const std::string gt = "GarbageTruck";
    // The can and the truck are looked up once and used across all the waits below, so both must
    // last until the can is emptied.
    platform::Object* can = p_.find("CansRound/" + name);
    auto* trash = can ? can->getComponent<wheelwise::Trashcan>() : nullptr;
    platform::Object* root = p_.find(gt);
    auto* truck = root ? root->getComponentInChildren<wheelwise::GarbageTruck>() : nullptr;
    if (!trash || !truck) {
        say("no can " + name + " or no garbage truck");
        co_return;
    }
    for (int attempt = 0; attempt < 3 && !trash->hasDumpedOnce; ++attempt) {
        // Stops 4 past the can, then backs up until the truck's bin is this very can. Another can
        // in reach does not count, and the next try starts again from 4 past.
        co_await p_.driveTo(gt, can->position().x + 4.0f, 0.6f, 60);
        co_await p_.driveWhile(
            gt, -0.3f, [truck, can] { return truck->bin.get() == can; }, 8);
        if (truck->bin.get() != can) {
            say(name + " is not in reach");
            continue;
        }
        co_await p_.tapControl(gt + "/Controls/ActionButton");
        co_await p_.wait(1.0);
        if (!shot.empty()) p_.screenshot(shot);
        co_await p_.waitUntil([trash] { return trash->hasDumpedOnce; }, 8);
        co_await p_.wait(2.0);
    }
    say(name + (trash->hasDumpedOnce ? " emptied" : " not emptied"));
}

// --- the tow truck ------------------------------------------------------------------------------

Task LevelPlan::hookUp(const std::string& what) {
    const std::string tt = "TowTruck";
    auto* reach = p_.find("Hook/Reach");
    auto* hookOf = reach ? reach->getComponent<wheelwise::TowHook>() : nullptr;
    for (int attempt = 0; attempt < 3 && !(hookOf && hookOf->isAttached); ++attempt) {
        auto* b = button(tt);
        // The offer is checked because the same button also puts a load down; a tap at the wrong
        // moment could undo the hook.
        if (b && b->CurrentState() == ActionType::tt_attach)
            co_await p_.tapControl(tt + "/Controls/ActionButton");
        co_await p_.wait(2.5);
        if (!(hookOf && hookOf->isAttached)) {
            say("the " + what + " is not on the hook: back a little");
            // The condition is never true, so the truck backs for the full 0.5 s. `what` is used
            // only in the message: whatever is in reach gets hooked.
            co_await p_.driveWhile(
                tt, -0.25f, [] { return false; }, 0.5);
        }
    }
}

}  // namespace autopilot
