// The autopilot's child: plays the game through the screen only (taps, drags, a finger held on a
// slider), looking at where things are to decide what to touch next, and writes down every
// pointer event with the time it was given. The list it writes is an input script
// (docs/scripted-input.md) that `wheelwise --headless --input` plays back to the same end: the
// headless game runs the same frames from the same events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Task.h"
#include "platform/Math.h"

namespace platform {
class Engine;
class Object;
class Rigidbody2D;
}  // namespace platform

namespace autopilot {

class Pilot {
public:
    explicit Pilot(platform::Engine& engine) : engine_(engine) {}

    // --- what the script gets ------------------------------------------------------------------
    void screenshot(const std::string& file);
    void quit();
    // The script as JSON, one event a line.
    [[nodiscard]] std::string script() const;
    [[nodiscard]] double now() const;
    // A picture of the screen now, for whoever tunes the plan (not part of the script).
    std::function<void(const std::string&)> peek;

    // --- looking ---------------------------------------------------------------------------------
    // By exact path, or by the end of a path ("Body/Bed" wherever the vehicle moved its body).
    [[nodiscard]] platform::Object* find(const std::string& path) const;
    // Top-left screen pixels of a world point, through the main camera.
    [[nodiscard]] platform::Vec2 screenOf(platform::Vec2 world) const;
    [[nodiscard]] platform::Vec2 controlCenter(const std::string& path) const;
    [[nodiscard]] bool onScreen(platform::Vec2 p) const;
    // The body of the vehicle the template root `root` names ("DumpTruck").
    [[nodiscard]] platform::Rigidbody2D* body(const std::string& root) const;
    [[nodiscard]] platform::Vec2 bodyPosition(const std::string& root) const;
    [[nodiscard]] platform::Vec2 bodyVelocity(const std::string& root) const;

    // --- doing (each a task to co_await) ---------------------------------------------------------
    Task wait(double seconds);
    // Waits until `done` holds or `seconds` pass; ok() tells which.
    Task waitUntil(std::function<bool()> done, double seconds);
    [[nodiscard]] bool ok() const noexcept { return ok_; }
    Task tap(platform::Vec2 at);
    Task tapControl(const std::string& path);
    // Down at the first point, through the others (each leg over `legSeconds`), held a moment,
    // up at the last.
    Task drag(std::vector<platform::Vec2> points, double legSeconds, double holdSeconds);
    // Holds the finger on the slider's handle and moves it to `value` (-1..1 over its range).
    Task holdSlider(const std::string& slider, float value);
    void moveSlider(const std::string& slider, float value);
    void lift();
    // The back key (Escape), pressed for a tenth of a second.
    Task backKey();
    [[nodiscard]] bool fingerDown() const noexcept { return down_; }

    // Drives the vehicle `root` with its drive slider until its body is within `tolerance` of
    // `x` and nearly still (or `seconds` pass); the finger lifts at the end, so it brakes.
    // `top` caps the slider (a slow approach).
    Task driveTo(const std::string& root, float x, float tolerance, double seconds,
                 float top = 1.0f);
    // Holds the slider at `value` until `done` or `seconds`; lifts the finger at the end.
    Task driveWhile(const std::string& root, float value, std::function<bool()> done,
                    double seconds);

private:
    void event(const char* type, platform::Vec2 at);
    platform::Vec2 sliderPoint(const std::string& slider, float value) const;

    platform::Engine& engine_;
    std::vector<std::string> lines_;
    platform::Vec2 finger_{};
    bool down_ = false;
    bool ok_ = false;
};

}  // namespace autopilot
