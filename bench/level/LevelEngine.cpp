/*
 * Sets up the game's engine in a temporary data folder, loads scenes into it and times its frames.
 * A successful open has to come first, because loading, running frames and counting all use the
 * engine it makes. The drawing mode decides which render target open hands to the engine's
 * modules, and frame later shows the picture only if there is a window. The data folder override
 * and the game's current record and vehicle are shared by the whole process, so two of these open
 * at once would disturb each other.
 */
#include "LevelEngine.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "platform/DataFolder.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "progress/Game.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/VehicleSwitch.h"

namespace bench {
namespace {

// Numbers the data folders within a process; the process id in the name keeps separate processes
// apart.
std::atomic<int> g_folders{0};

// What the GL context says it is, read through SDL (no GL headers needed).
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Finds the function only through a GL context, so this is called after the window's render
    // target exists.
    auto* get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get) return "";
    const unsigned char* s = get(kGlRenderer);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

LevelEngine::LevelEngine() {
    data_ =
        std::filesystem::temp_directory_path() /
        ("wheelwise-level-bench-" + std::to_string(::getpid()) + "-" + std::to_string(g_folders++));
}

LevelEngine::~LevelEngine() {
    // The engine goes before the window because its render target was made from that window. Both
    // go before the folder they may still use is removed.
    engine_.reset();
    window_.reset();
    platform::DataFolder::setOverride("");
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

bool LevelEngine::open(const LevelEngineOptions& options, std::string& error) {
    std::filesystem::create_directories(data_);
    platform::DataFolder::setOverride(data_.string());
    // These are static and outlive an engine, so they are set anew here; otherwise a run would
    // start with what the previous one left.
    wheelwise::Game::current = std::make_shared<wheelwise::Game>();
    wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
    wheelwise::BackVehicle::disableTap = false;
    if (!settings_.load(options.contentDir, error)) return false;

    wheelwise::EngineSetupOptions setup;
    setup.headless = true;  // never a sound device: the benchmark measures the game's work
    int w = options.width, h = options.height;
    if (options.drawing == Drawing::Window) {
        platform::WindowConfig wc;
        wc.width = w;
        wc.height = h;
        window_ = platform::Window::open(wc, error);
        if (!window_) return false;
        // SDL reads this hint when it creates a renderer, so it must be set before
        // createRenderTarget.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
        setup.target = window_->createRenderTarget(false, error);
        if (setup.target) {
            // The drawable size can differ from the window size asked for, so w and h are replaced
            // before the input gets them below.
            window_->drawingSize(w, h);
            if (setup.target->driverName().find("opengl") != std::string::npos)
                glRenderer_ = glRendererString();
        }
    } else {
        // Collect gets a picture too; it differs from Software only in the on-demand setting made
        // further down.
        setup.target = platform::RenderTarget::offscreen(w, h, error);
    }
    if (!setup.target) return false;

    platform::EngineConfig cfg;
    cfg.contentDir = options.contentDir;
    cfg.headless = true;
    engine_ = std::make_unique<platform::Engine>(cfg);
    engine_->input().setScreenSize(w, h);
    modules_ = wheelwise::installEngineModules(*engine_, settings_, std::move(setup));
    if (modules_.renderer) {
        modules_.renderer->setRasterizeOnDemand(options.drawing == Drawing::Collect);
        // Only ever switches baking on; without the option the renderer keeps its own choice.
        if (options.bakeAlways) modules_.renderer->setBaking(true);
    }
    return true;
}

bool LevelEngine::load(const std::string& scene, std::string& error) {
    if (!engine_->loadSceneNow(scene)) {
        error = engine_->lastError();
        return false;
    }
    return true;
}

// The time covers event handling, the engine's frame and, in a window, present. The simulated step
// stays at kFrame however long the frame really takes.
double LevelEngine::frame() {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    if (window_) window_->pumpEvents(*engine_, modules_.ui);
    engine_->runFrame(kFrame);
    if (window_ && modules_.renderer) modules_.renderer->present();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Objects marked destroyed can still be in the engine's list, so they are left out.
std::size_t LevelEngine::objectCount() const {
    std::size_t n = 0;
    for (const auto& o : engine_->objects()) n += o->destroyed() ? 0 : 1;
    return n;
}

std::size_t LevelEngine::componentCount() const {
    std::size_t n = 0;
    for (const auto& o : engine_->objects())
        if (!o->destroyed())
            for (const auto& c : o->components()) n += c->destroyed() ? 0 : 1;
    return n;
}

std::string LevelEngine::rendererName() const {
    if (!modules_.renderer) return "none";
    std::string name = modules_.renderer->target().driverName();
    if (!glRenderer_.empty()) name += " (GL_RENDERER: " + glRenderer_ + ")";
    return name;
}

}  // namespace bench
