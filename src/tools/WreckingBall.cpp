/*
 * Lets the player hold and release a body by touch, and shoves it sideways on request. The touch
 * handlers set the damping of the Rigidbody2D on this object, then pass on to GrabBall or
 * DropBall, which deal with the collider object and the crane. Both paths share touchOK: Swing
 * clears it, the ResetTouch sequence sets it again, and the touch handlers do nothing in between.
 */
#include "tools/WreckingBall.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(WreckingBall) {
    f.field("boxedInCollider", &WreckingBall::boxedInCollider);
    f.field("vehicle", &WreckingBall::vehicle);
    f.field("touchOK", &WreckingBall::touchOK);
    f.op("Swing", &WreckingBall::Swing);
    f.op("GrabBall", &WreckingBall::GrabBall);
    f.op("DropBall", &WreckingBall::DropBall);
}

void WreckingBall::Swing() {
    platform::Log::info("Swing!");
    touchOK = false;
    // Without a Rigidbody2D the push is skipped, but the pause in touches still runs.
    if (auto* rb = object().getComponent<platform::Rigidbody2D>())
        rb->addForce({kSwingForce, 0}, platform::ForceMode2D::Force);
    startSequence("ResetTouch", ResetTouch());
}

platform::Sequence WreckingBall::ResetTouch() {
    co_await platform::seconds(kTouchPause);
    touchOK = true;
}

void WreckingBall::onTouchDown() {
    const platform::Input& in = engine().input();
    if (!(in.pointerDown() || in.fire1Down()) || !touchOK) return;
    if (auto* rb = object().getComponent<platform::Rigidbody2D>())
        rb->setLinearDamping(kHeldDamping);
    GrabBall();
}

void WreckingBall::onTouchUp() {
    const platform::Input& in = engine().input();
    if (!(in.pointerUp() || in.fire1Down()) || !touchOK) return;
    if (auto* rb = object().getComponent<platform::Rigidbody2D>())
        rb->setLinearDamping(kFreeDamping);
    DropBall();
}

// Run directly as an op, this leaves the damping as it was; that change belongs to onTouchDown.
void WreckingBall::GrabBall() {
    platform::setActiveIfSet(boxedInCollider, true);
    if (CarController2D* crane = vehicle.get()) {
        crane->brake();
        // brake() does not touch the slider, so it is set back separately.
        if (platform::UISlider* slider = crane->vehicleControls.get()) slider->SetValue(0);
    }
}

void WreckingBall::DropBall() {
    platform::setActiveIfSet(boxedInCollider, false);
}

}  // namespace wheelwise
