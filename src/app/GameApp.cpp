#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentLocator.h"
#include "app/EngineSetup.h"
#include "parental/ParentalSettings.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/InputScript.h"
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
    SDL_Surface* icon = platform::PictureDecoder::load(contentDir + "/Pictures/UI/icon.png", error);
    if (!icon) {
        platform::Log::warning("No window icon: " + error);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

int runGame(const Options& options, const char* argv0) {
    using namespace platform;
    if (!options.logFile.empty()) {
        if (!Log::setFile(options.logFile)) {
            std::fprintf(stderr, "wheelwise: cannot write the log file %s\n",
                         options.logFile.c_str());
            return 2;
        }
        Log::setEnabled(true);
    }
    if (!options.dataDir.empty()) DataFolder::setOverride(options.dataDir);

    const std::string contentDir = findContentDir(argv0);
    if (contentDir.empty()) {
        std::fprintf(stderr, "wheelwise: cannot find the game's content folder\n");
        return 1;
    }
    ProjectSettings settings;
    std::string error;
    if (!settings.load(contentDir, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return 1;
    }

    // The grown-ups' corner: the gate's numbers, the web addresses, the catalogue's time-outs.
    ParentalSettings::load(settings.section("parental"));

    InputScript script;
    script.setScreenSize(options.width, options.height);
    const bool scripted = !options.inputScript.empty();
    if (scripted && !script.load(options.inputScript, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return 2;
    }

    // SDL goes last, after the window and the engine (whose modules use it).
    struct SdlShutdown {
        ~SdlShutdown() { SDL_Quit(); }
    } sdlShutdown;
    // The window outlives the engine: the renderer inside the engine draws into it.
    std::unique_ptr<Window> window;
    EngineSetupOptions setup;
    setup.headless = options.headless;
    int screenW = options.width, screenH = options.height;
    if (options.headless) {
        setup.target = RenderTarget::offscreen(screenW, screenH, error);
    } else {
        WindowConfig wc;
        wc.title = settings.title();
        wc.width = options.width;
        wc.height = options.height;
        wc.fullscreen = options.fullscreen;
        window = Window::open(wc, error);
        if (!window) {
            std::fprintf(stderr, "wheelwise: %s (--headless runs without a display)\n",
                         error.c_str());
            return 1;
        }
        setWindowIcon(window->sdl(), contentDir);
        setup.target = window->createRenderTarget(true, error);
        if (setup.target) window->drawingSize(screenW, screenH);
    }
    if (!setup.target) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return 1;
    }
    const bool vsync = setup.target->vsync();

    EngineConfig cfg;
    cfg.contentDir = contentDir;
    cfg.headless = options.headless;
    cfg.seed = options.seed;
    Engine engine(cfg);
    engine.input().setScreenSize(screenW, screenH);
    const EngineModules modules = installEngineModules(engine, settings, std::move(setup));
    // Headless, pixels are made only for the screenshots asked for: a long scripted run
    // does not pay for drawing every frame in software.
    if (options.headless && modules.renderer) modules.renderer->setRasterizeOnDemand(true);
    if (window && modules.ui)
        modules.ui->setTextInputHook([w = window.get()](bool on) { w->setTextInput(on); });
    if (window)
        engine.input().setSensorReader(
            [w = window.get()](Vec3& a) { return w->readAccelerometer(a); });

    const std::string first = options.scene.empty() ? settings.firstScene() : options.scene;
    if (!engine.loadSceneNow(first)) {
        std::fprintf(stderr, "wheelwise: %s\n", engine.lastError().c_str());
        return 1;
    }

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    std::vector<std::string> screenshots;
    bool screenshotsOk = true;
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        double dt = options.dt > 0 ? options.dt : 1.0 / 60.0;
        if (window) {
            const Uint64 now = SDL_GetPerformanceCounter();
            if (options.dt <= 0)
                dt = static_cast<double>(now - last) / static_cast<double>(frequency);
            last = now;
            window->pumpEvents(engine, modules.ui);
        }
        bool scriptOver = false;
        if (scripted)
            scriptOver = script.feed(engine.clock().unscaledTime(), engine.input(), screenshots);
        engine.runFrame(dt);  // the clock limits a long stall to GameClock::kMaxFrameTime
        if (modules.renderer)
            for (const std::string& file : screenshots)
                screenshotsOk = modules.renderer->saveScreenshot(file) && screenshotsOk;
        screenshots.clear();
        if (engine.fatal()) return 1;
        if (modules.renderer) modules.renderer->present();
        if (engine.quitRequested() || scriptOver) break;
        if (window && !vsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) /
                                 static_cast<double>(frequency);
            if (spent < kUnsyncedFrameTime)
                SDL_Delay(static_cast<Uint32>((kUnsyncedFrameTime - spent) * 1000.0));
        }
    }
    if (!options.screenshot.empty()) {
        if (!modules.renderer || !modules.renderer->saveScreenshot(options.screenshot)) {
            std::fprintf(stderr, "wheelwise: cannot write the screenshot %s\n",
                         options.screenshot.c_str());
            return 1;
        }
    }
    if (!screenshotsOk) {
        std::fprintf(stderr, "wheelwise: a screenshot of the input script could not be written\n");
        return 1;
    }
    return 0;
}

}  // namespace wheelwise
