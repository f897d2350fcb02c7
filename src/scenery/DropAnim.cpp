/*
 * Offers the scene one operation, "Disable", which deactivates the object without destroying it.
 */
#include "scenery/DropAnim.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(DropAnim) {
    f.op("Disable", &DropAnim::Disable);
}

void DropAnim::Disable() {
    object().setActive(false);
}

}  // namespace wheelwise
