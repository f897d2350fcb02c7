/*
 * Carries a run from options to exit code. start() checks what can fail cheaply first (log file,
 * content, settings, script), then builds the window or offscreen target, hands the target to the
 * engine's modules and loads the scene. frame() gathers input, runs the engine, then saves
 * screenshots and presents, in that order. The frame time, pace() and frame() share last_, the
 * counter value at which a windowed frame began. exitCode_ carries the outcome from any stage to
 * finish().
 */
#include "app/GameRun.h"

#include <SDL.h>
#include "app/ScriptLooker.h"

#include <cstdio>

#include "app/ContentLocator.h"
#include "app/ScriptLooker.h"
#include "parental/ParentalSettings.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PictureDecoder.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/UISystem.h"
#include "platform/Window.h"

namespace wheelwise {
namespace {

// Without vsync (a software renderer) frames are paced to about this rate, so the game does
// not spin a core drawing frames nobody sees.
constexpr double kUnsyncedFrameTime = 1.0 / 120.0;

// The game's icon on the window (the desktop entry has its own, installed with the game).
void setWindowIcon(SDL_Window* window, const std::string& contentDir) {
    std::string error;
    // A missing icon costs only a warning; the game starts without it.
    SDL_Surface* icon = platform::PictureDecoder::load(contentDir + "/Pictures/UI/icon.png", error);
    if (!icon) {
        platform::Log::warning("No window icon: " + error);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // The surface belongs to this function, and SDL no longer needs it once the icon is set.
    SDL_FreeSurface(icon);
}

}  // namespace

// Holds no data: it exists so that SDL_Quit runs at its place in the order the members are
// destroyed, also when start() fails halfway.
GameRun::SdlShutdown::~SdlShutdown() {
    SDL_Quit();
}

// Defined here, where Engine and Window are complete types, because the unique_ptr members need
// them to destroy what they own.
GameRun::GameRun() = default;

GameRun::~GameRun() = default;

bool GameRun::start(const Options& options, const char* argv0) {
    using namespace platform;
    options_ = options;
    // Failure is assumed until the last step, so an early return needs no code of its own unless
    // it is 2.
    exitCode_ = 1;
    if (!options.logFile.empty()) {
        if (!Log::setFile(options.logFile)) {
            std::fprintf(stderr, "wheelwise: cannot write the log file %s\n",
                         options.logFile.c_str());
            exitCode_ = 2;
            return false;
        }
        Log::setEnabled(true);
    }
    if (!options.dataDir.empty()) DataFolder::setOverride(options.dataDir);

    const std::string contentDir = findContentDir(argv0);
    if (contentDir.empty()) {
        std::fprintf(stderr, "wheelwise: cannot find the game's content folder\n");
        return false;
    }
    ProjectSettings settings;
    std::string error;
    if (!settings.load(contentDir, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return false;
    }

    // The grown-ups' corner: the gate's numbers, the web addresses, the catalogue's time-outs.
    ParentalSettings::load(settings.section("parental"));

    script_.setScreenSize(options.width, options.height);
    scripted_ = !options.inputScript.empty();
    if (scripted_ && !script_.load(options.inputScript, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        exitCode_ = 2;
        return false;
    }

    // SDL goes last, after the window and the engine (whose modules use it).
    sdl_ = std::make_unique<SdlShutdown>();
    EngineSetupOptions setup;
    setup.headless = options.headless;
    // The size asked for; a window replaces it below with the size it really draws at, which input
    // then uses.
    int screenW = options.width, screenH = options.height;
    if (options.headless) {
        setup.target = RenderTarget::offscreen(screenW, screenH, error);
    } else {
        WindowConfig wc;
        wc.title = settings.title();
        wc.width = options.width;
        wc.height = options.height;
        wc.fullscreen = options.fullscreen;
        window_ = Window::open(wc, error);
        if (!window_) {
            std::fprintf(stderr, "wheelwise: %s (--headless runs without a display)\n",
                         error.c_str());
            return false;
        }
        setWindowIcon(window_->sdl(), contentDir);
        setup.target = window_->createRenderTarget(true, error);
        if (setup.target) window_->drawingSize(screenW, screenH);
    }
    // Both branches report failure through an empty target and error, so one check serves them.
    if (!setup.target) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return false;
    }
    // Read now, because the target is moved into the modules below.
    vsync_ = setup.target->vsync();

    EngineConfig cfg;
    cfg.contentDir = contentDir;
    cfg.headless = options.headless;
    cfg.seed = options.seed;
    engine_ = std::make_unique<Engine>(cfg);
    Engine& engine = *engine_;
    engine.input().setScreenSize(screenW, screenH);
    modules_ = installEngineModules(engine, settings, std::move(setup));
    // Headless, pixels are made only for the screenshots asked for: a long scripted run
    // does not pay for drawing every frame in software.
    if (options.headless && modules_.renderer) modules_.renderer->setRasterizeOnDemand(true);
    // The hooks keep a bare pointer to the window. That holds because engine_ is declared after
    // window_ and so is destroyed before it.
    if (window_ && modules_.ui)
        modules_.ui->setTextInputHook([w = window_.get()](bool on) { w->setTextInput(on); });
    if (window_)
        engine.input().setSensorReader(
            [w = window_.get()](Vec3& a) { return w->readAccelerometer(a); });

    // The looker is shared, so copies of this function use one cache of found objects.
    if (scripted_)
        script_.setLooker([look = std::make_shared<ScriptLooker>(engine)](const std::string& name) {
            return (*look)(name);
        });

    const std::string first = options.scene.empty() ? settings.firstScene() : options.scene;
    if (!engine.loadSceneNow(first)) {
        std::fprintf(stderr, "wheelwise: %s\n", engine.lastError().c_str());
        return false;
    }

    // The clock starts after the scene has loaded, so the first frame's time does not include the
    // loading.
    frequency_ = SDL_GetPerformanceFrequency();
    last_ = SDL_GetPerformanceCounter();
    exitCode_ = 0;
    return true;
}

bool GameRun::frame() {
    platform::Engine& engine = *engine_;
    // With a limit of 3, the counts 0, 1 and 2 each run a frame and the fourth call ends the run;
    // a limit of 0 runs none.
    if (options_.frames >= 0 && frameCount_ >= options_.frames) return false;
    ++frameCount_;
    // A fixed time from the options wins; otherwise this 1/60 stands for headless runs and a
    // window replaces it with measured time.
    double dt = options_.dt > 0 ? options_.dt : 1.0 / 60.0;
    if (window_) {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (options_.dt <= 0)
            dt = static_cast<double>(now - last_) / static_cast<double>(frequency_);
        // Updated even when the frame time is fixed, since pace() measures from it.
        last_ = now;
        window_->pumpEvents(engine, modules_.ui);
    }
    bool scriptOver = false;
    if (scripted_) {
        // The script feeds input before the engine's frame, which can then react to it at once.
        // Its end is only noted here, so that this last frame still runs and its screenshots are
        // saved.
        scriptOver = script_.feed(engine.clock().unscaledTime(), engine.input(), screenshots_);
        if (!script_.failure().empty()) {
            // What the script waited for never came: the run did not go as a child would see it.
            platform::Log::error("input script: " + script_.failure());
            std::fprintf(stderr, "wheelwise: input script: %s\n", script_.failure().c_str());
            exitCode_ = 1;
            return false;
        }
    }
    engine.runFrame(dt);  // the clock limits a long stall to GameClock::kMaxFrameTime
    // Saving stands left of the &&, so every file is tried even after one has failed, and a single
    // failure stays remembered until finish().
    if (modules_.renderer)
        for (const std::string& file : screenshots_)
            screenshotsOk_ = modules_.renderer->saveScreenshot(file) && screenshotsOk_;
    // Emptied so that the next frame does not write the same files again.
    screenshots_.clear();
    if (engine.fatal()) {
        exitCode_ = 1;
        return false;
    }
    if (modules_.renderer) modules_.renderer->present();
    return !engine.quitRequested() && !scriptOver;
}

void GameRun::pace() {
    // Headless runs go as fast as they can, and with vsync the display sets the rate.
    if (!window_ || vsync_) return;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(frequency_);
    // After 3 ms of work, 8.33 - 3 leaves 5.33, cut to a delay of 5 ms. The check keeps a negative
    // rest from reaching the unsigned conversion.
    if (spent < kUnsyncedFrameTime)
        SDL_Delay(static_cast<Uint32>((kUnsyncedFrameTime - spent) * 1000.0));
}

int GameRun::finish() {
    // A failed run keeps its code and takes no final screenshot.
    if (exitCode_ != 0) return exitCode_;
    if (!options_.screenshot.empty()) {
        // A picture asked for without a renderer counts as a failure too.
        if (!modules_.renderer || !modules_.renderer->saveScreenshot(options_.screenshot)) {
            std::fprintf(stderr, "wheelwise: cannot write the screenshot %s\n",
                         options_.screenshot.c_str());
            return 1;
        }
    }
    if (!screenshotsOk_) {
        std::fprintf(stderr, "wheelwise: a screenshot of the input script could not be written\n");
        return 1;
    }
    return 0;
}

}  // namespace wheelwise
