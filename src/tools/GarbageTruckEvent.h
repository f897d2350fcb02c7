// Marks the garbage truck's sensor body: job sites greet it with their garbage text.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class GarbageTruckEvent : public platform::Component {};

}  // namespace wheelwise
