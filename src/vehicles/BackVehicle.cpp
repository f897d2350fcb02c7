#include "vehicles/BackVehicle.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

bool BackVehicle::disableTap = false;

WHEELWISE_REGISTER(BackVehicle) {}

}  // namespace wheelwise
