// The level's table of spoken hints per collectible kind, on the object tagged "UITips".
#pragma once

#include <vector>

#include "jobs/Collectible.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class UIHintVolume;

class CollectibleText : public platform::Component {
public:
    std::vector<platform::Ref<UIHintVolume>> objectText;       // indexed by ObjectType
    std::vector<platform::Ref<UIHintVolume>> destinationText;  // [0]: reaching a delivery zone

    // The hint of a kind, or nullptr when the table has none for it.
    [[nodiscard]] UIHintVolume* textFor(ObjectType t) const;
    // The delivery zone line (destinationText[0]), or nullptr.
    [[nodiscard]] UIHintVolume* destinationLine() const;
};

}  // namespace wheelwise
