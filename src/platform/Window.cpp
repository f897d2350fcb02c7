/*
 * Owns the SDL window, the game controllers and the accelerometer, and turns SDL's events into the
 * engine's input. pumpEvents drains the queue once per call and handle sorts each event: pointer,
 * key and shake input goes to Input, while typed text, backspace and the wheel go to UISystem if
 * there is one. Mouse and touch positions are converted to drawing pixels on the way, so both
 * share one coordinate system. open must succeed before anything else is used, and the destructor
 * releases whatever open managed to acquire.
 */
#include "Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "Log.h"
#include "RenderTarget.h"
#include "UISystem.h"

namespace platform {
namespace {

constexpr int kStickThreshold = 16000;  // of 32767: past half-way counts as a push
// Lower than the push threshold, so a stick trembling around 16000 does not produce a burst of key
// presses.
constexpr int kStickRelease = 8000;

Key keyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F11:
            return Key::F11;
        default:
            // Key::Count stands for a key without a mapping, here and in buttonKey.
            return Key::Count;
    }
}

Key buttonKey(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        default:
            return Key::Count;
    }
}

}  // namespace

// Builds the window step by step in w. On failure it returns null, and w's destructor undoes the
// steps already taken; error is filled before that, while SDL still holds the message of the
// failed call.
std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
    std::unique_ptr<Window> w(new Window());
    // One touch is one press: touches do not also arrive as mouse events, nor the mouse as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Has Android's back button arrive as SDLK_AC_BACK, which keyOf maps to Escape, instead of
    // leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Keeps the phone's accelerometer from being listed as a joystick; it is read through the
    // sensor API below.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    // Set only once video and events are running, so the destructor does not shut down subsystems
    // after a failed start.
    w->sdlStarted_ = true;
    // Controllers and sensors are optional: without them the game still runs.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::info(std::string("No game controllers: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                w->accelerometer_ = SDL_SensorOpen(i);
                // Stops at the first accelerometer that opens; one that fails to open lets the
                // search go on to the next.
                if (w->accelerometer_) break;
            }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(config.width, 64), std::max(config.height, 64), flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    w->fullscreen_ = config.fullscreen;
    SDL_StopTextInput();  // only while a text field is being edited
    return w;
}

// Devices and the window are closed before the subsystems they belong to are shut down.
Window::~Window() {
    for (SDL_GameController* p : pads_)
        if (p) SDL_GameControllerClose(p);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER |
                          SDL_INIT_SENSOR);
}

std::unique_ptr<RenderTarget> Window::createRenderTarget(bool vsync, std::string& error) {
    return RenderTarget::forWindow(window_, vsync, error);
}

// Asks the window's renderer for its output size, which on a high-density display can exceed the
// window size. Before a renderer exists, or if it reports nothing usable, the window size is used
// instead.
void Window::drawingSize(int& width, int& height) const {
    width = height = 0;
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window_, &width, &height);
}

// Scales from window units to drawing pixels: with a window 800 wide and a drawing 1600 wide, x =
// 100 becomes 200. The divisor is at least 1, so a window reported with no size does not divide by
// zero.
Vec2 Window::toPixels(float x, float y) const {
    int ww = 1, wh = 1, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    drawingSize(pw, ph);
    return {x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
}

void Window::setFullscreen(bool on) {
    // fullscreen_ follows only a successful switch, so the next F11 toggles from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

void Window::setTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::pumpEvents(Engine& engine, UISystem* ui) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine, ui);
}

// Turns one stick axis (0 is x, 1 is y) into arrow keys, remembering in stickDir_ the direction
// now held as -1, 0 or 1. Only a change of direction sends keys, however many motion events
// arrive.
void Window::stickToArrows(Engine& engine, int axis, int value) {
    // The stick acts like the d-pad: a push past the threshold is one key press.
    int& dir = stickDir_[axis];
    // Between the two thresholds the old direction is kept: on the x axis 20000 presses Right,
    // 12000 changes nothing, and 7000 releases it.
    const int now = value > kStickThreshold    ? 1
                    : value < -kStickThreshold ? -1
                                               : (std::abs(value) < kStickRelease ? 0 : dir);
    if (now == dir) return;
    const Key neg = axis == 0 ? Key::Left : Key::Up;  // SDL's y axis points down
    const Key pos = axis == 0 ? Key::Right : Key::Down;
    // The old key goes up before the new one goes down, so a flick from 20000 to -20000 releases
    // Right, then presses Left, and the two are not held together.
    if (dir != 0) engine.input().pushKeyUp(dir < 0 ? neg : pos);
    if (now != 0) engine.input().pushKeyDown(now < 0 ? neg : pos);
    dir = now;
}

void Window::handle(const SDL_Event& e, Engine& engine, UISystem* ui) {
    Input& in = engine.input();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED) {
                int w = 0, h = 0;
                // Measured again rather than taken from the event, whose size is in window units
                // and not in drawing pixels.
                drawingSize(w, h);
                in.setScreenSize(w, h);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.pushPointerDown(
                    toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.pushPointerUp(
                    toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                in.pushPointerMove(
                    toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel (natural scrolling) reports y with the opposite sign, so it is
            // negated to give both settings one meaning.
            if (ui && e.wheel.which != SDL_TOUCH_MOUSEID)
                ui->scrollWheel({e.wheel.preciseX, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                       ? -e.wheel.preciseY
                                                       : e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            drawingSize(w, h);
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // drawing size directly, without toPixels: 0.5 on a width of 1600 is 800.
            const Vec2 p{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            // The first finger down acts as the pointer until it is lifted. Other fingers are
            // ignored meanwhile, so a second touch neither moves the pointer nor releases it.
            if (e.type == SDL_FINGERDOWN && !fingerActive_) {
                fingerActive_ = true;
                finger_ = id;
                in.pushPointerDown(p);
            } else if (fingerActive_ && id == finger_) {
                if (e.type == SDL_FINGERMOTION) {
                    in.pushPointerMove(p);
                } else if (e.type == SDL_FINGERUP) {
                    in.pushPointerUp(p);
                    fingerActive_ = false;
                }
            }
            break;
        }
        case SDL_KEYDOWN: {
            // Handled before the repeat test, so holding Backspace goes on erasing, while other
            // keys count as one press until released.
            if (e.key.keysym.sym == SDLK_BACKSPACE && ui) ui->eraseCharacter();
            if (e.key.repeat) break;
            const Key k = keyOf(e.key.keysym.sym);
            if (k == Key::F11) setFullscreen(!fullscreen_);
            if (e.key.keysym.sym == SDLK_s) in.pushShake();
            in.pushKeyDown(k);
            break;
        }
        case SDL_KEYUP:
            in.pushKeyUp(keyOf(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            if (ui) ui->typeText(e.text.text);
            break;
        // The field named which is a device index in this event but an instance id in the removal
        // event, so removal has to compare instance ids.
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(p);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    pads_.erase(it);
                    // Leaves the loop at once because erase has made the iterator invalid.
                    break;
                }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_Y) in.pushShake();
            in.pushKeyDown(buttonKey(e.cbutton.button));
            break;
        case SDL_CONTROLLERBUTTONUP:
            in.pushKeyUp(buttonKey(e.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stickToArrows(engine, 0, e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickToArrows(engine, 1, e.caxis.value);
            break;
        default:
            break;
    }
}

// Returns false and leaves out untouched when there is no sensor or the reading fails. Otherwise
// out is in units of g: a device at rest reporting (0, 9.80665, 0) gives (0, -1, 0).
bool Window::readAccelerometer(Vec3& out) {
    if (!accelerometer_) return false;
    SDL_SensorUpdate();  // a fresh sample for every physics step, not only once a frame
    float v[3] = {};
    if (SDL_SensorGetData(accelerometer_, v, 3) != 0) return false;
    // SDL reports the reaction to gravity in m/s^2 (up at rest); the game wants g pointing down.
    out = Vec3{-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY,
               -v[2] / SDL_STANDARD_GRAVITY};
    return true;
}

}  // namespace platform
