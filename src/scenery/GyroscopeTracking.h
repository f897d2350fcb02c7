// An object moved by tilting the device. EnableTracking() (scene wiring) puts the object back
// where it started, works out a box on the screen it may move in (`sizePercentage` of the
// screen around its centre, shifted by `offsetPercentage`, optionally pulled in by the
// object's box collider so it stays wholly on screen) and holds the screen in its landscape
// orientation; then every frame the gravity vector of the motion sensor, times `scaler`, moves
// the object within that box. DisableTracking() stops it and lets the screen turn again.
// On a desktop without a sensor gravity points straight down, so the object sinks to the
// bottom of its box.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class BoxCollider2D;
class Camera;
}  // namespace platform

namespace wheelwise {

class GyroscopeTracking : public platform::Component {
public:
    float scaler = 1;
    platform::Vec2 sizePercentage{100, 100};  // of the screen, 0..100 on each axis
    platform::Vec2 offsetPercentage{0, 0};    // of the screen, -100..100
    bool keepOnScreenHorizontal = false;
    bool keepOnScreenVertical = false;

    void EnableTracking();
    void DisableTracking();

    [[nodiscard]] bool tracking() const noexcept { return trackingEnabled_; }
    [[nodiscard]] platform::Vec3 upperLeftBounds() const noexcept { return upperLeftBounds_; }
    [[nodiscard]] platform::Vec3 lowerRightBounds() const noexcept { return lowerRightBounds_; }

    void start() override;
    void update() override;

private:
    platform::Vec3 startingPosition_{};
    platform::Vec3 upperLeftBounds_{};
    platform::Vec3 lowerRightBounds_{};
    platform::Ref<platform::BoxCollider2D> myCollider_;
    platform::Ref<platform::Camera> camera_;
    bool trackingEnabled_ = false;
};

}  // namespace wheelwise
