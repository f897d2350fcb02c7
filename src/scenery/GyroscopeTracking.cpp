/*
 * Moves an object by the gravity vector inside a world-space box. start() turns the percentages
 * into fractions and records the home position and camera, so it must run before EnableTracking(),
 * which builds the box from them. update() then steps and clamps the position each frame while
 * trackingEnabled_ is set. The box is worked out only in EnableTracking(), so a later change of
 * camera or screen size needs another call.
 */
#include "scenery/GyroscopeTracking.h"

#include <algorithm>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(GyroscopeTracking) {
    f.field("scaler", &GyroscopeTracking::scaler);
    f.field("sizePercentage", &GyroscopeTracking::sizePercentage);
    f.field("offsetPercentage", &GyroscopeTracking::offsetPercentage);
    f.field("keepOnScreenHorizontal", &GyroscopeTracking::keepOnScreenHorizontal);
    f.field("keepOnScreenVertical", &GyroscopeTracking::keepOnScreenVertical);
    f.op("EnableTracking", &GyroscopeTracking::EnableTracking);
    f.op("DisableTracking", &GyroscopeTracking::DisableTracking);
}

void GyroscopeTracking::start() {
    myCollider_ = object().getComponent<platform::BoxCollider2D>();
    // Without a box collider there is no size to pull the bounds in by, so both options are
    // switched off.
    if (!myCollider_) keepOnScreenHorizontal = keepOnScreenVertical = false;
    // Converted in place: 50 becomes 0.5, and 130 is first held to 100 and becomes 1. A value
    // assigned after start() is therefore taken as a fraction, not a percentage.
    sizePercentage = {std::clamp(sizePercentage.x, 0.0f, 100.0f) / 100.0f,
                      std::clamp(sizePercentage.y, 0.0f, 100.0f) / 100.0f};
    offsetPercentage = {std::clamp(offsetPercentage.x, -100.0f, 100.0f) / 100.0f,
                        std::clamp(offsetPercentage.y, -100.0f, 100.0f) / 100.0f};
    startingPosition_ = object().position();
    camera_ = platform::Camera::main(engine());
}

void GyroscopeTracking::EnableTracking() {
    // The accelerometer the gravity vector comes from is read all the time: nothing to switch.
    object().setPosition(startingPosition_);
    // A second try, for a camera that did not exist at start() or has gone since.
    if (!camera_) camera_ = platform::Camera::main(engine());
    platform::Camera* cam = camera_.get();
    if (!cam) {
        platform::Log::warning("GyroscopeTracking on '" + object().path() +
                               "': no camera; tilting moves nothing");
        return;
    }
    const platform::Input& in = engine().input();
    const auto w = static_cast<float>(in.screenWidth());
    const auto h = static_cast<float>(in.screenHeight());
    const float cx = w / 2, cy = h / 2;
    // Depth of the object in front of the camera, which screenToWorldPoint() takes as z: a camera
    // at -10 and an object at 0 give 10.
    const float z = startingPosition_.z - cam->object().position().z;
    // On a 1000 x 500 screen with both sizes at 0.5, the corners are (250, 375) and (750, 125):
    // screen y grows upwards, so the upper left corner has the larger y.
    upperLeftBounds_ =
        cam->screenToWorldPoint({cx - cx * sizePercentage.x, cy + cy * sizePercentage.y, z});
    lowerRightBounds_ =
        cam->screenToWorldPoint({cx + cx * sizePercentage.x, cy - cy * sizePercentage.y, z});
    // Subtracting the world point of the screen's origin leaves a pure displacement, free of the
    // camera's position. The y offset is negated, so a positive one moves the box down.
    const platform::Vec3 shift =
        cam->screenToWorldPoint({offsetPercentage.x * w, -offsetPercentage.y * h, z}) -
        cam->screenToWorldPoint({0, 0, z});
    upperLeftBounds_ = upperLeftBounds_ + shift;
    lowerRightBounds_ = lowerRightBounds_ + shift;
    if (platform::BoxCollider2D* box = myCollider_.get()) {
        const platform::Vec2 scale = object().lossyScale();
        // The size takes the absolute scale, as a mirrored object is still as wide; the offset
        // below keeps the sign, since mirroring moves the collider to the other side.
        const platform::Vec2 half{box->size().x * std::abs(scale.x) / 2,
                                  box->size().y * std::abs(scale.y) / 2};
        const platform::Vec2 off{box->offset().x * scale.x, box->offset().y * scale.y};
        if (keepOnScreenHorizontal) {
            // The bounds limit the object's position, not its collider's edges. With half.x 1 and
            // off.x 0.25 the collider reaches 0.75 to the left and 1.25 to the right, so the sides
            // move in by those amounts.
            upperLeftBounds_.x += half.x - off.x;
            lowerRightBounds_.x -= half.x + off.x;
        }
        if (keepOnScreenVertical) {
            upperLeftBounds_.y -= half.y + off.y;
            lowerRightBounds_.y += half.y - off.y;
        }
    }
    if (in.landscape()) platform::Device::lockLandscape();
    // Set last, once the bounds are ready; the return for a missing camera leaves the flag as it
    // was.
    trackingEnabled_ = true;
}

void GyroscopeTracking::DisableTracking() {
    platform::Device::unlockOrientation();
    trackingEnabled_ = false;
}

void GyroscopeTracking::update() {
    if (!trackingEnabled_) return;
    const platform::Vec3 g = engine().input().gravity();
    platform::Vec3 p = object().position();
    // A box pulled in past itself (a collider wider than the box) holds the object at its
    // middle rather than letting clamp's bounds cross.
    const float left = upperLeftBounds_.x, right = std::max(left, lowerRightBounds_.x);
    const float bottom = lowerRightBounds_.y, top = std::max(bottom, upperLeftBounds_.y);
    // With gravity x at 0.5 and a `scaler` of 0.2 the object moves 0.1 units a frame until it
    // meets a side.
    p.x = std::clamp(p.x + g.x * scaler, left, right);
    p.y = std::clamp(p.y + g.y * scaler, bottom, top);
    object().setPosition(p);
}

}  // namespace wheelwise
