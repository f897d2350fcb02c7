// Marks an object that the player's finger never picks up (scenery with a body, the parts of
// a vehicle's tool). Touching it starts no drag at all.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class DoIgnoreDrag : public platform::Component {};

}  // namespace wheelwise
