#include "app/EngineSetup.h"

#include <cstdlib>

#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/HttpSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserUrlOpener.h"
#else
#include "platform/SystemUrlOpener.h"
#endif
#include "platform/TouchDispatcher.h"
#include "platform/UISystem.h"
#include "platform/WebBrowser.h"

namespace wheelwise {
namespace {

// The desktop's opener, or a new tab of the page in a browser build.
std::unique_ptr<platform::UrlOpener> systemOpener(const EngineSetupOptions& options) {
#ifdef __EMSCRIPTEN__
    (void)options;
    return std::make_unique<platform::BrowserUrlOpener>();
#else
    return std::make_unique<platform::SystemUrlOpener>(options.urlOpener, !options.headless);
#endif
}

}  // namespace

std::string EngineSetupOptions::urlOpenerFromEnvironment() {
    const char* program = std::getenv("WHEELWISE_URL_OPENER");
    return program ? program : "";
}

EngineModules installEngineModules(platform::Engine& engine,
                                   const platform::ProjectSettings& settings,
                                   EngineSetupOptions options) {
    using namespace platform;
    EngineModules m;

    // 1. The UI: its pointer phase runs first and marks what it took.
    m.ui = &engine.addModule<UISystem>(engine);

    // 2. Physics: its steps and contacts; the touch moments of world objects come after the UI.
    m.physics = &engine.addModule<PhysicsWorld>(engine, settings);
    engine.addModule<TouchDispatcher>(engine);

    // 3. Other modules (sound, animation, ...) go here, between physics and drawing.
    //    `options.headless` says whether a sound device may be opened.
    engine.addModule<AudioSystem>(engine,
                                  options.headless ? AudioOutput::Headless : AudioOutput::Device);
    // The network (polled at each frame's start) and the way out to the browser.
    engine.addModule<HttpSystem>(nullptr, std::string("wheelwise/") + WHEELWISE_VERSION);
    engine.addModule<WebBrowser>(options.opener ? std::move(options.opener)
                                                : systemOpener(options));

    // 4. Drawing, last: it sees everything the frame did.
    if (options.target) {
        m.renderer = &engine.addModule<Renderer>(
            engine, RenderSettings::fromProject(settings, engine.config().contentDir),
            std::move(options.target));
        m.renderer->addScreenSource(m.ui);
    }
    return m;
}

}  // namespace wheelwise
