// One end of a bridge deck. A vehicle body (tag "Player") or a load (tag "Deliver") coming
// into an end switches the deck's collider on and makes the other end the one that switches
// it off: a crossing turns the deck on where the body comes in and off where it goes out.
// Place each end far enough past the deck that a whole vehicle stands on firm ground when
// its body reaches it.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class BridgeActivatorSides : public platform::Component {
public:
    platform::Ref<BridgeActivatorSides> otherSide;
    platform::Ref<platform::Collider2D> colli;  // the deck's collider
    bool isDeactivator = false;

    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
