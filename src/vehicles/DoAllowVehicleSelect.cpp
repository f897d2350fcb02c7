#include "vehicles/DoAllowVehicleSelect.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace wheelwise {

WHEELWISE_REGISTER(DoAllowVehicleSelect) {}

void DoAllowVehicleSelect::awake() {
    // The job board finds the marker by its tag.
    object().setTag(kTag);
    object().dontDestroyOnLoad();
    if (engine().findObjectsOfType<DoAllowVehicleSelect>(true).size() > 1)
        engine().destroy(&object());
}

}  // namespace wheelwise
