/*
 * Passes the action button's press to the hook; ManageHook decides from the hook's own state
 * whether to attach or let go.
 */
#include "tools/TowTruck.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "tools/TowHook.h"

namespace wheelwise {

WHEELWISE_REGISTER(TowTruck) {
    f.field("tHook", &TowTruck::tHook);
    f.op("Attach", &TowTruck::Attach);
}

void TowTruck::Attach() {
    if (TowHook* hook = tHook.get()) {
        hook->ManageHook();
    } else {
        platform::Log::warning("TowTruck: " + object().path() + " has no tow hook");
    }
}

}  // namespace wheelwise
