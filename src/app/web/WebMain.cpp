// The browser build's entry point. The page has loaded the game's files (the content package
// is at /content); main mounts the data folder on the browser's storage and, once it is read,
// starts the game and hands its frames to the browser's frame callback (one frame per
// animation frame: the game never blocks the page).
//
// What the page can read, on Module.wheelwise: `scene` (the scene shown), `firstFrameMs` (when
// the first frame was drawn, in ms since the page began to load), `frameMs` (the time the
// last frames took in the game, newest last, at most 1200), `time` (the game's clock, in
// seconds, unscaled: what a scripted run's times count), `stopped` (the game has stopped:
// the page is closing, or with `fatal` the game could not start or a scene could not be
// built; the reason is on the console).
//
// On demand only (the browser test asks while it drives; nothing of it runs per frame):
// Module._wheelwise_driven_vehicle() puts the vehicle driven in a level on
// Module.wheelwise.vehicle as {kind, x, y, vx, vy} (world units, units per second) and
// returns 1, or clears it and returns 0 outside a level.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Rigidbody2D.h"
#include "platform/web/BrowserStorage.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VehicleSwitch.h"

namespace {

// The data folder in emscripten's file system, kept in the browser's storage.
constexpr const char* kDataFolder = "/data/wheelwise";

std::unique_ptr<wheelwise::GameRun> g_run;
std::string g_scene;
bool g_firstFrame = true;

// "?log" on the page's address: the game's log on the browser's console (as --log does on the
// desktop).
// clang-format off
EM_JS(int, wwPageWantsLog, (), { return new URLSearchParams(location.search).has('log') ? 1 : 0; });
// clang-format on

// clang-format off
EM_JS(void, wwPageStatus, (const char* key, const char* text), {
    var status = Module['wheelwise'] || (Module['wheelwise'] = {});
    status[UTF8ToString(key)] = UTF8ToString(text);
});
// clang-format on

// clang-format off
EM_JS(void, wwFrameDone, (double ms, int first, double gameTime), {
    var status = Module['wheelwise'] || (Module['wheelwise'] = {});
    status['time'] = gameTime;
    var times = status['frameMs'] || (status['frameMs'] = []);
    times.push(ms);
    if (times.length > 1200) times.shift();
    if (first) {
        status['firstFrameMs'] = performance.now();
        if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
});
// clang-format on

// clang-format off
EM_JS(void, wwStopped, (int fatal), {
    var status = Module['wheelwise'] || (Module['wheelwise'] = {});
    status['stopped'] = true;
    status['fatal'] = !!fatal;
    if (Module['onStopped']) Module['onStopped']();
});
// clang-format on

// clang-format off
EM_JS(void, wwVehicleStatus, (int found, int kind, double x, double y, double vx, double vy), {
    var status = Module['wheelwise'] || (Module['wheelwise'] = {});
    status['vehicle'] = found ? {kind: kind, x: x, y: y, vx: vx, vy: vy} : null;
});
// clang-format on

// The drive controller of the vehicle driven: the one switched on whose kind the vehicle
// switch last published. Kept while it lives, so that a test polling it walks the scene once.
platform::Ref<wheelwise::CarController2D> g_driven;

wheelwise::CarController2D* drivenVehicle(platform::Engine& engine) {
    using wheelwise::CarController2D;
    CarController2D* car = g_driven.get();
    if (car && car->enabled() && car->object().activeInHierarchy() &&
        car->vehicleID == wheelwise::VehicleSwitch::currentVehicle)
        return car;
    g_driven = {};
    for (CarController2D* c : engine.findObjectsOfType<CarController2D>())
        if (c->vehicleID == wheelwise::VehicleSwitch::currentVehicle) {
            g_driven = c;
            return c;
        }
    return nullptr;
}

void frame() {
    const double t0 = emscripten_get_now();
    const bool goOn = g_run->frame();
    platform::Engine* engine = g_run->engine();
    wwFrameDone(emscripten_get_now() - t0, g_firstFrame ? 1 : 0,
                engine ? engine->clock().unscaledTime() : 0.0);
    g_firstFrame = false;
    if (engine && engine->sceneName() != g_scene) {
        g_scene = engine->sceneName();
        wwPageStatus("scene", g_scene.c_str());
    }
    if (!goOn) {
        // A page cannot quit (Device::quit does nothing here): the page is closing, or a scene
        // could not be built.
        emscripten_cancel_main_loop();
        wwStopped(g_run->exitCode() != 0 ? 1 : 0);
    }
}

void startGame(bool) {
    if (wwPageWantsLog()) platform::Log::setEnabled(true);
    platform::DataFolder::setOverride(kDataFolder);
    platform::AtomicFile::setAfterWriteHook(&platform::BrowserStorage::afterWrite);
    wheelwise::Options options;  // a window of the page's size (the canvas follows the page)
    g_run = std::make_unique<wheelwise::GameRun>();
    if (!g_run->start(options, "/wheelwise")) {
        wwStopped(1);
        return;
    }
    emscripten_set_main_loop(frame, 0, false);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int wheelwise_driven_vehicle() {
    platform::Engine* engine = g_run ? g_run->engine() : nullptr;
    wheelwise::CarController2D* car = engine ? drivenVehicle(*engine) : nullptr;
    if (!car) {
        wwVehicleStatus(0, 0, 0, 0, 0, 0);
        return 0;
    }
    const platform::Vec3 at = car->object().position();
    platform::Vec2 v{};
    if (auto* body = car->object().getComponent<platform::Rigidbody2D>()) v = body->velocity();
    wwVehicleStatus(1, static_cast<int>(car->vehicleID), at.x, at.y, v.x, v.y);
    return 1;
}

int main() {
    // The content package holds the game's content folder here.
    setenv("WHEELWISE_CONTENT", "/content", 1);
    platform::BrowserStorage::mount(kDataFolder, &startGame);
    // The page lives on after main returns: the game runs from the storage's callback on.
    return 0;
}
