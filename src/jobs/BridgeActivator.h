// An area that switches a bridge deck's collider off when something tagged (anything but
// "Event" and "Untagged") comes in: placed where a road runs under the deck.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class BridgeActivator : public platform::Component {
public:
    platform::Ref<platform::Collider2D> colli;  // the deck's collider

    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
