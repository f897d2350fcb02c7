/*
 * Passes a fresh press on this picture to the vehicle switch, unless taps are disabled for all
 * pictures or no switch is set.
 */
#include "vehicles/BackVehicle.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

bool BackVehicle::disableTap = false;

WHEELWISE_REGISTER(BackVehicle) {
    f.field("id", &BackVehicle::id);
    f.field("vSwitch", &BackVehicle::vSwitch);
}

void BackVehicle::onTouchDown() {
    const platform::Input& in = engine().input();
    if (!in.pointerDown() && !in.fire1Down()) return;
    if (disableTap) return;
    if (VehicleSwitch* s = vSwitch.get()) s->ChangeVehicle(id, true);
}

}  // namespace wheelwise
