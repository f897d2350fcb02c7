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
    if (inside_++ == 0) platform::setActiveIfSet(arrow, true);
}

void HelicopterDirectionArrows::onTriggerExit2D(platform::Collider2D& other) {
    if (!componentOnBody<Helicopter>(other) || inside_ == 0) return;
    if (--inside_ == 0) platform::setActiveIfSet(arrow, false);
}

}  // namespace wheelwise
