/*
 * Collects pushed input events and turns them into state that holds still for a frame. The push
 * methods only set pending flags and the pending position; latch() then moves these into the down,
 * held and up values the game reads. Sensors take a separate path: stepSensors() runs per physics
 * step, reads the device, smooths gravity and lays the shake over the acceleration.
 */
#include "Input.h"

#include <cmath>

namespace platform {
namespace {
constexpr std::string_view kKeyNames[] = {"Escape", "Left",  "Right", "Up", "Down",
                                          "Enter",  "Space", "Tab",   "F11"};
// The table is indexed by the Key value. This catches a missing name but not a wrong order, so a
// new key must go at the same place in both.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

Key keyFromName(std::string_view name) noexcept {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    // An alias for reading only: keyName() gives "Escape" for this key.
    if (name == "Back") return Key::Escape;
    return Key::Count;
}

std::string_view keyName(Key k) noexcept {
    auto i = static_cast<std::size_t>(k);
    return i < std::size(kKeyNames) ? kKeyNames[i] : std::string_view{};
}

void Input::pushPointerDown(Vec2 p) {
    pendingPointer_ = flip(p);
    pendingDown_ = true;
    physicalHeld_ = true;
}

void Input::pushPointerMove(Vec2 p) {
    pendingPointer_ = flip(p);
}

void Input::pushPointerUp(Vec2 p) {
    pendingPointer_ = flip(p);
    pendingUp_ = true;
    physicalHeld_ = false;
}

void Input::pushKeyDown(Key k) {
    if (k == Key::Count) return;
    keys_[idx(k)].pendingDown = true;
}

void Input::pushKeyUp(Key k) {
    if (k == Key::Count) return;
    keys_[idx(k)].pendingUp = true;
}

void Input::setScreenSize(int w, int h) noexcept {
    screenW_ = w > 0 ? w : 1;
    screenH_ = h > 0 ? h : 1;
}

namespace {
constexpr float kGravitySmoothing = 0.1f;  // share of each new reading in the gravity vector
}

void Input::stepSensors(float dt) {
    Vec3 reading{};
    if (reader_ && reader_(reading)) {
        device_ = reading;
        // From rest at (0, -1, 0), a reading of (1, 0, 0) gives (0.1, -0.9, 0), which normalises
        // to about (0.11, -0.99, 0). Smoothing goes on from the value before normalising.
        smoothed_ = lerp(smoothed_, reading, kGravitySmoothing);
        const float len = std::sqrt(smoothed_.x * smoothed_.x + smoothed_.y * smoothed_.y +
                                    smoothed_.z * smoothed_.z);
        gravity_ = len > 1e-4f ? smoothed_ * (1.0f / len) : Vec3{0, -1, 0};
    }
    if (pendingShake_) {
        pendingShake_ = false;
        shakeLeft_ = kShakeSeconds;
        shakeTime_ = 0;
    }
    acceleration_ = device_;
    if (shakeLeft_ > 0) {
        // Left, right, left ...: what a hand shaking a phone does to its accelerometer.
        const bool right = static_cast<int>(std::floor(shakeTime_ / kShakeSwing)) % 2 == 0;
        // With steps of 0.02 s the first three, at 0, 0.02 and 0.04 s, push right, and those at
        // 0.06 and 0.08 s push left.
        acceleration_.x += right ? kShakeG : -kShakeG;
        shakeTime_ += dt;
        shakeLeft_ -= dt;
    }
}

void Input::latch() {
    // A press and release inside one frame still shows as down this frame and up the next,
    // so a quick tap is never lost.
    pointer_ = pendingPointer_;
    pointerTakenByUI_ = false;
    pointerUp_ = false;
    if (pendingDown_) {
        pointerDown_ = true;
        pointerHeld_ = true;
        pendingDown_ = false;
    } else {
        pointerDown_ = false;
        if (pendingUp_) {
            pointerUp_ = true;
            pointerHeld_ = false;
            pendingUp_ = false;
        } else {
            // After a release and a new press inside one frame, the pointer shows down, then up a
            // frame later; this brings held back from the button's real state.
            pointerHeld_ = physicalHeld_;
        }
    }
    for (KeyState& k : keys_) {
        k.up = false;
        if (k.pendingDown) {
            k.down = true;
            k.held = true;
            k.pendingDown = false;
        } else {
            k.down = false;
            if (k.pendingUp) {
                k.up = true;
                k.held = false;
                k.pendingUp = false;
            }
        }
    }
}

}  // namespace platform
