// A camera follower that keeps the view inside the hill terrain's horizontal extent and
// above the bottom of the world. Every physics step the camera moves a share
// (dt × delay, at most all) of the way to the target, then is held in bounds; with the
// default delay it sits on the target at once.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Camera;
}

namespace wheelwise {

class CameraFollow2D : public platform::Component {
public:
    platform::Ref<platform::Object> target;
    float delay = 10000;  // follow rate, per second
    float distance = 40;  // in front of the target along the view axis
    float maxX = 0, minX = 0;

    void start() override;
    void fixedUpdate() override;

    // The x a view of `width` keeps inside [minX, maxX]; the right bound wins when the
    // terrain is narrower than the view.
    [[nodiscard]] static float clampX(float x, float minX, float maxX, float width) noexcept;

private:
    platform::Ref<platform::Camera> cam_;
    platform::Ref<platform::Camera> own_;  // the camera on this object, looked up once
    float height_ = 0, width_ = 0;
};

}  // namespace wheelwise
