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
#include "platform/web/BrowserStorage.h"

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

int main() {
    // The content package holds the game's content folder here.
    setenv("WHEELWISE_CONTENT", "/content", 1);
    platform::BrowserStorage::mount(kDataFolder, &startGame);
    // The page lives on after main returns: the game runs from the storage's callback on.
    return 0;
}
