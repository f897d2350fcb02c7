#include "vehicles/VehicleSwitch.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

VehicleType VehicleSwitch::currentVehicle = VehicleType::dumptruck;

WHEELWISE_REGISTER(VehicleSwitch) {}

}  // namespace wheelwise
