/*
 * Disables the deck's collider when a body with a tag of its own enters the area; nothing here
 * enables it again.
 */
#include "jobs/BridgeActivator.h"

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(BridgeActivator) {
    f.field("colli", &BridgeActivator::colli);
}

void BridgeActivator::onTriggerEnter2D(platform::Collider2D& other) {
    const platform::Object& o = other.object();
    if (o.compareTag("Event") || o.compareTag("Untagged")) return;
    if (platform::Collider2D* deck = colli.get()) deck->setEnabled(false);
}

}  // namespace wheelwise
