/*
 * Finds spoken lines by position: a kind's numeric value is its index, so cow (8) reads
 * objectText[8], and a table with 8 entries or fewer gives nullptr for it.
 */
#include "jobs/CollectibleText.h"

#include "dialogue/UIHintVolume.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(CollectibleText) {
    f.field("objectText", &CollectibleText::objectText);
    f.field("destinationText", &CollectibleText::destinationText);
}

UIHintVolume* CollectibleText::textFor(ObjectType t) const {
    const auto i = static_cast<std::size_t>(t);
    return i < objectText.size() ? objectText[i].get() : nullptr;
}

UIHintVolume* CollectibleText::destinationLine() const {
    return destinationText.empty() ? nullptr : destinationText.front().get();
}

}  // namespace wheelwise
