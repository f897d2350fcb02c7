// The game's window and its events. Opens a resizable SDL window (the title from the
// project), and each frame moves SDL's events into the engine's Input:
//  - the mouse is the primary pointer; the first finger of a touch screen is too (touches
//    are not also reported as mouse events, so one touch is one press);
//  - keys: Escape and Android's back key -> Key::Escape, arrows, Enter, Space, Tab, F11
//    (F11 also switches full screen); Backspace and typed text go to the UI's text field;
//  - game controllers: d-pad and left stick -> arrows, A -> Enter, B / Back / Start -> Escape;
//  - the window's drawing size -> Input::setScreenSize; closing it -> Engine::requestQuit;
//  - the accelerometer (SDL sensors, in g, pointing down at rest), read by Input at every
//    physics step through readAccelerometer; (0, -1, 0) when the device has none;
//  - the shake gesture for a desktop: the S key, or a gamepad's Y button (Input::pushShake).
// One Window per run, on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Math.h"

struct SDL_Window;
struct _SDL_GameController;
struct _SDL_Sensor;
union SDL_Event;

namespace platform {

class Engine;
class RenderTarget;
class UISystem;

struct WindowConfig {
    std::string title = "Wheelwise";
    int width = 1280, height = 720;
    bool fullscreen = false;
};

class Window {
public:
    // nullptr (with the reason in `error`) when there is no display or SDL cannot open one.
    [[nodiscard]] static std::unique_ptr<Window> open(const WindowConfig& config,
                                                      std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* sdl() const noexcept { return window_; }
    // The renderer for this window (accelerated with vsync when possible).
    [[nodiscard]] std::unique_ptr<RenderTarget> createRenderTarget(bool vsync, std::string& error);

    // Moves every waiting event into the engine (and `ui`, when given, for text entry and the
    // mouse wheel). Call once per frame, before Engine::runFrame.
    void pumpEvents(Engine& engine, UISystem* ui);

    void setFullscreen(bool on);
    [[nodiscard]] bool fullscreen() const noexcept { return fullscreen_; }
    // Starts / stops the platform's text input (on-screen keyboard on phones).
    void setTextInput(bool on);
    // Drawing size in pixels (differs from the window's size on high-density screens).
    void drawingSize(int& width, int& height) const;
    // The accelerometer's latest reading in g, pointing down at rest; false without a sensor
    // (hand it to Input::setSensorReader: the window outlives the engine).
    bool readAccelerometer(Vec3& accelerationInG);

private:
    Window() = default;
    void handle(const SDL_Event& e, Engine& engine, UISystem* ui);
    [[nodiscard]] Vec2 toPixels(float x, float y) const;  // window points -> drawing pixels
    void stickToArrows(Engine& engine, int axis, int value);

    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    bool sdlStarted_ = false;
    std::vector<_SDL_GameController*> pads_;
    _SDL_Sensor* accelerometer_ = nullptr;
    long long finger_ = -1;  // the touch that is the primary pointer
    bool fingerActive_ = false;
    int stickDir_[2] = {0, 0};  // -1, 0, 1 per axis of the left stick
};

}  // namespace platform
