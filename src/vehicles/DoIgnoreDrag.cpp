/*
 * Registers a marker component that has no fields of its own.
 */
#include "vehicles/DoIgnoreDrag.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(DoIgnoreDrag) {}

}  // namespace wheelwise
