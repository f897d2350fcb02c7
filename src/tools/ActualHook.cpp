/*
 * Turns a touch on the hook into GrabHook, which stops the truck, and its release into DropHook,
 * which may work the truck's action button. touchOK gates both touch handlers, but not the two
 * registered operations.
 */
#include "tools/ActualHook.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(ActualHook) {
    f.field("vehicle", &ActualHook::vehicle);
    f.field("boxedInCollider", &ActualHook::boxedInCollider);
    f.field("touchOK", &ActualHook::touchOK);
    f.op("GrabHook", &ActualHook::GrabHook);
    f.op("DropHook", &ActualHook::DropHook);
}

void ActualHook::onTouchDown() {
    const platform::Input& in = engine().input();
    if ((in.pointerDown() || in.fire1Down()) && touchOK) GrabHook();
}

void ActualHook::onTouchUp() {
    const platform::Input& in = engine().input();
    if ((in.pointerUp() || in.fire1Down()) && touchOK) DropHook();
}

// boxedInCollider is switched on here and stays on until DropHook, whether or not a vehicle is
// set.
void ActualHook::GrabHook() {
    platform::setActiveIfSet(boxedInCollider, true);
    if (CarController2D* truck = vehicle.get()) {
        truck->brake();
        if (platform::UISlider* slider = truck->vehicleControls.get()) slider->SetValue(0);
    }
}

void ActualHook::DropHook() {
    platform::setActiveIfSet(boxedInCollider, false);
    CarController2D* truck = vehicle.get();
    // With no truck the button stays null, and the release only switches boxedInCollider off.
    ActionButton* button = truck ? truck->actionButton.get() : nullptr;
    // The button is worked only while it stands at tt_attach; in another state the release leaves
    // it alone.
    if (button && button->CurrentState() == ActionType::tt_attach) button->PreformAction(false);
}

}  // namespace wheelwise
