// One run of the game, frame by frame: finds the content, builds the engine and its modules,
// loads the first scene, then runs one frame per call. The desktop drives it in a loop of its
// own (runGame); a browser from its frame callback, one frame per animation frame.
//
//   GameRun run;
//   if (!run.start(options, argv0)) return run.exitCode();
//   while (run.frame()) run.pace();
//   return run.finish();
//
// Main thread only; one run at a time (SDL is process-wide).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "platform/InputScript.h"

namespace platform {
class Engine;
class Window;
}  // namespace platform

namespace wheelwise {

class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Everything up to the first scene. False when the game cannot start: the reason is on
    // stderr and exitCode() is 1 (or 2 for a bad log file or input script).
    [[nodiscard]] bool start(const Options& options, const char* argv0);

    // One frame: the window's events, the script's, the engine's frame, its screenshots and
    // the picture on the screen. False once the run is over: the player quit, the script or
    // the frame count ended, or a scene could not be built (exitCode() is 1 then).
    [[nodiscard]] bool frame();

    // Without vsync a window's frames are paced to about 120 a second, so the game does not
    // spin a core drawing frames nobody sees. Only for a loop of its own: a browser paces
    // frames itself.
    void pace();

    // After the last frame: the final screenshot asked for. Returns the exit code.
    [[nodiscard]] int finish();

    [[nodiscard]] int exitCode() const noexcept { return exitCode_; }
    // The engine once started (nullptr before).
    [[nodiscard]] platform::Engine* engine() noexcept { return engine_.get(); }

private:
    struct SdlShutdown {
        ~SdlShutdown();
    };

    Options options_;
    int exitCode_ = 0;
    bool scripted_ = false;
    bool vsync_ = false;
    bool screenshotsOk_ = true;
    long long frameCount_ = 0;
    unsigned long long frequency_ = 1, last_ = 0;
    platform::InputScript script_;
    std::vector<std::string> screenshots_;
    // Destroyed in reverse: the engine first, then the window it draws into, then SDL.
    std::unique_ptr<SdlShutdown> sdl_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Engine> engine_;
    EngineModules modules_;
};

}  // namespace wheelwise
