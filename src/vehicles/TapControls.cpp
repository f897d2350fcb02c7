/*
 * Forwards a touch on this object to the vehicle's action button, both references coming from
 * scene data.
 */
#include "vehicles/TapControls.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(TapControls) {
    f.field("playerVehicle", &TapControls::playerVehicle);
    f.field("aButton", &TapControls::aButton);
}

void TapControls::start() {
    if (platform::Object* v = playerVehicle.get()) pVehicle_ = v->getComponent<CarController2D>();
}

void TapControls::onTouchDown() {
    const platform::Input& in = engine().input();
    // The touch callback alone is not enough: unless the pointer or fire1 reads as down, the
    // button is left alone.
    if (!in.pointerDown() && !in.fire1Down()) return;
    if (ActionButton* b = aButton.get()) b->PreformAction(false);
}

}  // namespace wheelwise
