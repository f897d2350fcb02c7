// The whole engine as the game sets it up (UI, physics, sound without a device, drawing into
// a small offscreen picture), kept for the life of the fuzz program, to play what a fuzzed
// file builds: bring it to life, run a few frames (starts, physics steps, updates, drawing),
// then destroy everything it made. Progress and settings go to a temporary data folder, so
// a fuzzed scene that saves writes nowhere that matters.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/EngineSetup.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"

namespace wheelwise {

class FuzzEngine {
public:
    // An engine reading templates, animations, sounds and pictures from contentDir.
    explicit FuzzEngine(const std::string& contentDir);
    FuzzEngine(const FuzzEngine&) = delete;
    FuzzEngine& operator=(const FuzzEngine&) = delete;

    [[nodiscard]] platform::Engine& engine() noexcept { return *engine_; }
    [[nodiscard]] platform::Renderer& renderer() noexcept { return *modules_.renderer; }

    // One engine over the game's own content, for the whole run.
    [[nodiscard]] static FuzzEngine& overGameContent();

    // Loads the scene text as the game loads a scene file, plays it if it built, and clears
    // the engine again. False when the text was refused (the engine says why).
    bool play(std::string_view sceneText);

    // A fresh temporary folder of the program's own, removed at exit.
    [[nodiscard]] static std::string temporaryFolder(const char* what);

private:
    void clear();

    platform::ProjectSettings settings_;
    std::unique_ptr<platform::Engine> engine_;
    EngineModules modules_;
};

}  // namespace wheelwise
