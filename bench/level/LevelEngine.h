// The game's engine as a run of the game builds it (the modules of installEngineModules, a
// data folder of its own, a fresh progress record with the dump truck chosen), drawing in one
// of three ways:
//   Collect   items are collected every frame but no pixels made (headless runs of the game);
//   Software  every frame drawn by SDL's software renderer into an offscreen picture;
//   Window    every frame drawn into a window's renderer and shown (needs a display: run the
//             benchmark under xvfb-run); `renderDriver` names the SDL driver to ask for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"

namespace platform {
class Window;
}

namespace bench {

enum class Drawing { Collect, Software, Window };

struct LevelEngineOptions {
    std::string contentDir;
    Drawing drawing = Drawing::Collect;
    int width = 1280, height = 720;
    std::string renderDriver = "opengl";  // Window only
    // Baked drawings in every renderer (by default only in the software one).
    bool bakeAlways = false;
};

class LevelEngine {
public:
    LevelEngine();
    ~LevelEngine();
    LevelEngine(const LevelEngine&) = delete;
    LevelEngine& operator=(const LevelEngine&) = delete;

    // False, with the reason, when the engine or its drawing cannot be made.
    bool open(const LevelEngineOptions& options, std::string& error);
    bool load(const std::string& scene, std::string& error);

    // One frame of 1/60 s (and, in a window, showing it); returns its wall time in ms.
    double frame();
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    [[nodiscard]] platform::Engine& engine() { return *engine_; }
    [[nodiscard]] const wheelwise::EngineModules& modules() const noexcept { return modules_; }
    [[nodiscard]] std::size_t objectCount() const;
    [[nodiscard]] std::size_t componentCount() const;
    // The SDL renderer's name, and for OpenGL what GL_RENDERER says ("llvmpipe ...").
    [[nodiscard]] std::string rendererName() const;

    static constexpr double kFrame = 1.0 / 60.0;

private:
    std::filesystem::path data_;
    platform::ProjectSettings settings_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Engine> engine_;
    wheelwise::EngineModules modules_;
    std::string glRenderer_;
};

}  // namespace bench
