// Input as the game sees it for one frame: the primary pointer (mouse or first touch), keys,
// and the motion sensors. Backends (the window's events, a scripted-input file) feed it
// between frames; the engine latches it at the start of each frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Math.h"

namespace platform {

enum class Key : std::uint8_t {
    Escape,  // also the Android back key
    Left,
    Right,
    Up,
    Down,
    Enter,
    Space,
    Tab,
    F11,
    Count
};

// Name as used by scripted input and settings ("Escape", "Left", ...); Key::Count if unknown.
[[nodiscard]] Key keyFromName(std::string_view name) noexcept;
[[nodiscard]] std::string_view keyName(Key k) noexcept;

class Input {
public:
    // --- read by the game (valid for the current frame) ------------------------------------
    [[nodiscard]] bool pointerDown() const noexcept {
        return pointerDown_;
    }  // went down this frame
    [[nodiscard]] bool pointerHeld() const noexcept { return pointerHeld_; }
    [[nodiscard]] bool pointerUp() const noexcept { return pointerUp_; }  // went up this frame
    // Screen pixels, origin at the bottom left (as the game's cameras use it).
    [[nodiscard]] Vec2 pointerPosition() const noexcept { return pointer_; }
    // "Fire1": the left button / first touch, pressed this frame.
    [[nodiscard]] bool fire1Down() const noexcept { return pointerDown_; }
    [[nodiscard]] bool fire1Held() const noexcept { return pointerHeld_; }
    [[nodiscard]] bool fire1Up() const noexcept { return pointerUp_; }
    [[nodiscard]] bool keyDown(Key k) const noexcept { return keys_[idx(k)].down; }
    [[nodiscard]] bool keyHeld(Key k) const noexcept { return keys_[idx(k)].held; }
    [[nodiscard]] bool keyUp(Key k) const noexcept { return keys_[idx(k)].up; }
    [[nodiscard]] bool backPressed() const noexcept { return keyDown(Key::Escape); }
    // Accelerometer in g, and gravity from the motion sensor; (0, -1, 0) at rest. Read again
    // at every physics step (see stepSensors), so a physics-step hook sees a fresh sample.
    [[nodiscard]] Vec3 acceleration() const noexcept { return acceleration_; }
    [[nodiscard]] Vec3 gravity() const noexcept { return gravity_; }
    // A shake gesture (pushShake) is still swinging the acceleration.
    [[nodiscard]] bool shaking() const noexcept { return shakeLeft_ > 0; }
    [[nodiscard]] int screenWidth() const noexcept { return screenW_; }
    [[nodiscard]] int screenHeight() const noexcept { return screenH_; }
    [[nodiscard]] bool landscape() const noexcept { return screenW_ >= screenH_; }
    // Set by the UI in the pointer phase when a control took this frame's pointer event; the
    // world's touch moments are then not sent.
    [[nodiscard]] bool pointerTakenByUI() const noexcept { return pointerTakenByUI_; }
    void setPointerTakenByUI(bool taken) noexcept { pointerTakenByUI_ = taken; }
    // True while the pointer is over a UI control that blocks touches.
    [[nodiscard]] bool pointerOverUI() const noexcept { return pointerOverUI_; }
    void setPointerOverUI(bool over) noexcept { pointerOverUI_ = over; }

    // --- fed by backends ----------------------------------------------------------------------
    // Positions in screen pixels with the origin at the top left (as windows report them).
    void pushPointerDown(Vec2 topLeftPos);
    void pushPointerMove(Vec2 topLeftPos);
    void pushPointerUp(Vec2 topLeftPos);
    void pushKeyDown(Key k);
    void pushKeyUp(Key k);
    // The device's own reading (tests, or a backend without a reader); kept until the next.
    void setSensors(Vec3 acceleration, Vec3 gravity) noexcept {
        device_ = acceleration_ = acceleration;
        gravity_ = smoothed_ = gravity;
    }
    // A backend's accelerometer: fills the acceleration in g (pointing down at rest) and
    // returns true, or returns false when it has no new reading. Asked once per physics
    // step. Without one the device stays as setSensors left it (at rest by default).
    using SensorReader = std::function<bool(Vec3& accelerationInG)>;
    void setSensorReader(SensorReader reader) { reader_ = std::move(reader); }
    // Stands for shaking the device (a key or gamepad button on a desktop, a scripted
    // event): for kShakeSeconds of physics steps the acceleration swings by kShakeG to the
    // left and right, every kShakeSwing seconds, over the device's own reading. A second
    // gesture during one starts it again.
    void pushShake() noexcept { pendingShake_ = true; }
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeSwing = 0.05f;
    static constexpr float kShakeG = 1.2f;
    void setScreenSize(int w, int h) noexcept;

    // Engine side: make the pushed events this frame's state.
    void latch();
    // Engine side, at the start of every physics step of `dt` seconds: a new sensor reading
    // and the shake gesture's swing.
    void stepSensors(float dt);

private:
    struct KeyState {
        bool down = false, held = false, up = false;
        bool pendingDown = false, pendingUp = false;
    };
    static constexpr std::size_t idx(Key k) noexcept { return static_cast<std::size_t>(k); }
    [[nodiscard]] Vec2 flip(Vec2 topLeft) const noexcept {
        return {topLeft.x, static_cast<float>(screenH_) - topLeft.y};
    }

    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool pendingDown_ = false, pendingUp_ = false, physicalHeld_ = false;
    Vec2 pointer_{}, pendingPointer_{};
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
    Vec3 acceleration_{0, -1, 0}, gravity_{0, -1, 0};
    Vec3 device_{0, -1, 0};    // the device's own acceleration, without the gesture
    Vec3 smoothed_{0, -1, 0};  // gravity before normalising
    SensorReader reader_;
    bool pendingShake_ = false;
    float shakeLeft_ = 0;  // seconds of the gesture still to swing
    float shakeTime_ = 0;  // seconds into it
    int screenW_ = 1280, screenH_ = 720;
    bool pointerTakenByUI_ = false, pointerOverUI_ = false;
};

}  // namespace platform
