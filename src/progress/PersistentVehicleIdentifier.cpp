/*
 * Defines the shared values and keeps one holder alive: an instance that wakes while another
 * exists removes its own object, and the static values stay as they are.
 */
#include "progress/PersistentVehicleIdentifier.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace wheelwise {

std::string PersistentVehicleIdentifier::vehicleIdentifier;
int PersistentVehicleIdentifier::jobNumber = 0;
std::string PersistentVehicleIdentifier::specificMenu;

WHEELWISE_REGISTER(PersistentVehicleIdentifier) {}

void PersistentVehicleIdentifier::awake() {
    object().dontDestroyOnLoad();
    auto all = engine().findObjectsOfType<PersistentVehicleIdentifier>(true);
    if (all.size() > 1) engine().destroy(&object());
}

}  // namespace wheelwise
