/*
 * Passes the saved vehicle index to VehicleSwitch when the level starts.
 */
#include "vehicles/SwitchOnStart.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "progress/Game.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(SwitchOnStart) {
    f.field("vSwitch", &SwitchOnStart::vSwitch);
}

void SwitchOnStart::start() {
    VehicleSwitch* s = vSwitch.get();
    if (!s) {
        platform::Log::warning("SwitchOnStart on '" + object().name() + "' has no vSwitch");
        return;
    }
    // Without a progress record index 0 is asked for; ChangeVehicleAtStart takes the first vehicle
    // present if the level lacks it.
    s->ChangeVehicleAtStart(Game::current ? Game::current->userA.currentVehicle : 0);
}

}  // namespace wheelwise
