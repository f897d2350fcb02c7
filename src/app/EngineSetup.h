// The engine's modules for a run of the game, added in the order the frame needs them:
// the UI (first: it gets the pointer before the world), physics, then the other modules,
// and the renderer last (it draws what the frame left). Tests that want the whole engine
// call this too.
#pragma once

#include <memory>
#include <string>

#include "platform/UrlOpener.h"

namespace platform {
class Engine;
class PhysicsWorld;
class ProjectSettings;
class RenderTarget;
class Renderer;
class UISystem;
}  // namespace platform

namespace wheelwise {

struct EngineModules {
    platform::UISystem* ui = nullptr;
    platform::PhysicsWorld* physics = nullptr;
    platform::Renderer* renderer = nullptr;  // nullptr when no target was given
};

struct EngineSetupOptions {
    bool headless = true;                            // no sound device, no window
    std::unique_ptr<platform::RenderTarget> target;  // where to draw (nullptr: no drawing)
    // The program that opens web addresses (the address its one argument); empty: the
    // desktop's (SDL_OpenURL), or none in a headless run. The game takes it from the
    // WHEELWISE_URL_OPENER environment variable (urlOpenerFromEnvironment).
    std::string urlOpener = urlOpenerFromEnvironment();
    // Takes the place of the system's opener altogether (tests that watch what would open).
    std::unique_ptr<platform::UrlOpener> opener;

    [[nodiscard]] static std::string urlOpenerFromEnvironment();
};

EngineModules installEngineModules(platform::Engine& engine,
                                   const platform::ProjectSettings& settings,
                                   EngineSetupOptions options);

}  // namespace wheelwise
