/*
 * Pairs two trigger areas so that a deck's collider is on only during a crossing, with
 * isDeactivator passing the turn from one end to the other.
 */
#include "jobs/BridgeActivatorSides.h"

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(BridgeActivatorSides) {
    f.field("otherSide", &BridgeActivatorSides::otherSide);
    f.field("colli", &BridgeActivatorSides::colli);
    f.field("isDeactivator", &BridgeActivatorSides::isDeactivator);
}

void BridgeActivatorSides::onTriggerEnter2D(platform::Collider2D& other) {
    const platform::Object& o = other.object();
    if (!o.compareTag("Player") && !o.compareTag("Deliver")) return;
    platform::Collider2D* deck = colli.get();
    if (isDeactivator) {
        if (deck) deck->setEnabled(false);
        // Coming in at A turns the deck on and sets B's flag; reaching B turns it off and clears
        // that flag. Both ends are then as before, ready for a crossing from either side.
        isDeactivator = false;
    } else {
        if (deck) deck->setEnabled(true);
        if (BridgeActivatorSides* far = otherSide.get()) far->isDeactivator = true;
    }
}

}  // namespace wheelwise
