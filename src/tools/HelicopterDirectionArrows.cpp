/*
 * Switches an arrow on and off from trigger events. The overlap tracker inside_ decides which
 * events change it, since one helicopter can enter with several colliders.
 */
#include "tools/HelicopterDirectionArrows.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "tools/Helicopter.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterDirectionArrows) {
    f.field("arrow", &HelicopterDirectionArrows::arrow);
}

void HelicopterDirectionArrows::onTriggerEnter2D(platform::Collider2D& other) {
    if (!componentOnBody<Helicopter>(other)) return;
    if (inside_.enter(other)) platform::setActiveIfSet(arrow, true);
}

void HelicopterDirectionArrows::onTriggerExit2D(platform::Collider2D& other) {
    // No component check is needed here, because only helicopter colliders were ever entered into
    // inside_.
    if (inside_.leave(other)) platform::setActiveIfSet(arrow, false);
}

}  // namespace wheelwise
