/*
 * Registers a marker component without fields or operations of its own.
 */
#include "tools/GarbageTruckEvent.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(GarbageTruckEvent) {}

}  // namespace wheelwise
