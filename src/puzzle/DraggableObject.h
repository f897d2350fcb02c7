// The puzzle's piece under the child's finger. Touched, it takes the step's held picture
// (GameManager::MultiPieceCheck) and keeps the finger's offset from its position; while the
// finger is held it follows the finger at that offset; let go, it follows the finger's last
// point, gets its own picture back, is tested against the step's place
// (GameManager::EndPointCheck) and goes back to its spawn point, also after a right drop, so
// the next piece starts there.
//
// Keys and switches pick it up and drop it through the same pickUp and drop
// (PuzzlePieceFocus).
//
// Like every touch handler of the game it acts only on a press (release) of this frame, so a
// touch moment sent while the finger is merely held does nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class BoxCollider2D;
class Camera;
}  // namespace platform

namespace wheelwise {

class DraggableObject : public platform::Component {
public:
    platform::Ref<platform::BoxCollider2D> coll;  // the touch area, taken at the first update
    platform::Vec2 screenPoint{};                 // the piece on the screen when touched (pixels)
    platform::Vec3 offset{};  // the piece's position minus the touch point, in world units

    // True from a touch on the piece to its release.
    [[nodiscard]] bool dragging() const noexcept { return dragging_; }
    // Picked up (by a finger or a key): the step's held picture, if it has one.
    void pickUp();
    // Put down where it is (by a finger or a key): its own picture again, the drop test
    // (GameManager::EndPointCheck), then back to its spawn point.
    void drop();

    void start() override;
    void update() override;
    void onDisable() override { dragging_ = false; }
    void onTouchDown() override;
    void onTouchUp() override;

private:
    // The finger's point in the world (at depth 0 in front of the camera), z = 0.
    [[nodiscard]] platform::Vec3 fingerInWorld() const;
    void follow();

    platform::Ref<platform::Camera> camera_;
    bool dragging_ = false;
};

}  // namespace wheelwise
