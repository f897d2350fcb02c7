// The crane's wrecking ball, at the end of a chain of hinged links.
//
// Swing (the action button's c_swing) gives the ball one push to the right: a force of
// kSwingForce newtons over one physics step (not an impulse); touches are ignored for 1.5 s
// after it (the button is locked for as long). Touched (while touchOK) the ball is grabbed:
// its linear damping goes to 0, the boxed-in collider comes on (it keeps the ball in front of
// the crane), the crane brakes and its drive slider goes to 0, and the level's dragging
// control pulls the ball about. Let go, its damping is 5 (the template's own value holds
// until the first grab) and the boxed-in collider goes off. Building pieces and the building
// area know the ball by this component.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class CarController2D;

class WreckingBall : public platform::Component {
public:
    static constexpr float kSwingForce = 25000;  // newtons, to the right, for one step
    static constexpr float kTouchPause = 1.5f;   // seconds without touches after a swing
    static constexpr float kHeldDamping = 0;
    static constexpr float kFreeDamping = 5;

    platform::Ref<platform::Object> boxedInCollider;  // on while the ball is held
    platform::Ref<CarController2D> vehicle;           // the crane
    bool touchOK = true;

    void Swing();
    void GrabBall();
    void DropBall();

    void onTouchDown() override;
    void onTouchUp() override;

private:
    platform::Sequence ResetTouch();
};

}  // namespace wheelwise
