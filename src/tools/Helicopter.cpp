#include "tools/Helicopter.h"

#include "platform/ComponentRegistry.h"
#include "tools/HelicopterPickUp.h"

namespace wheelwise {

WHEELWISE_REGISTER(Helicopter) {
    f.field("maxSpeed", &Helicopter::maxSpeed);
    f.field("hPickUp", &Helicopter::hPickUp);
}

}  // namespace wheelwise
