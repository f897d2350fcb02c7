#include "tools/TowTruck.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Operation.h"

namespace wheelwise {

WHEELWISE_REGISTER(TowTruck) {
    f.field("tHook", &TowTruck::tHook);
    f.op("Attach", &TowTruck::Attach);
}

void TowTruck::Attach() {
    platform::Object* hook = tHook.get();
    if (!hook) return;
    if (hook->callOperation("ManageHook", platform::OperationArg::none()) == 0)
        platform::Log::warning("TowTruck: the hook " + hook->path() + " cannot hook");
}

}  // namespace wheelwise
