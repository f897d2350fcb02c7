// The helicopter's hook: a trigger area that picks up the first collectible it touches and
// carries it. The load becomes kinematic, its solid colliders triggers, its tag "Player" (so
// it counts as part of the vehicle) and its own drawing order 3; it is pulled onto the hook in
// 0.1 s, then rides there (a child of the hook, held at the hook every physics step) and says
// its own sound or line. While it hangs, pickupCollider stands in for it under the helicopter
// and heliCollider is a trigger.
//
// Drop (a landing, a tap on the load, leaving the helicopter) lets it go and gives it back
// what it had; lockDrop (a vacuum tube moving the helicopter) holds it. Spin (a job's
// helicopter_spin ending) spins the load and removes it 1.5 s later; without a load it does
// nothing. However the load leaves the hook, the hook is empty again: pickupCollider off,
// heliCollider solid.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class Collider2D;
class UISlider;
}  // namespace platform

namespace wheelwise {

class HelicopterPickUp : public platform::Component {
public:
    static constexpr float kPullSeconds = 0.1f;
    static constexpr double kSpinSeconds = 1.5;
    static constexpr int kCarriedOrder = 3;

    platform::Ref<platform::Object> pickupCollider;
    platform::Ref<platform::Collider2D> heliCollider;
    platform::Ref<platform::UISlider> vertControls, horzControls;
    platform::Ref<platform::Object> carrying;
    bool lockDrop = false;
    bool hook = false;  // the load is being pulled onto the hook
    bool moving = false;
    std::string oldTag;
    int sortingLayerObj = 0;

    void Drop();
    // With a load: its "Spin" animation, and 1.5 s later the load is gone (a job's ending).
    void Spin();
    // The load left the hook without a drop (a job took it): forget it; the hook is empty.
    void release(platform::Object& load);
    // The load hangs on the hook (pulled all the way).
    [[nodiscard]] bool riding() const;

    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    platform::Sequence KillSpin();
    void emptyHook();
    void zeroControls();

    std::vector<platform::Ref<platform::Collider2D>> madeTriggers_;  // to make solid again
    bool hadDrawable_ = false;
};

}  // namespace wheelwise
