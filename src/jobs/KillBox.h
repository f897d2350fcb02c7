// An out-of-bounds area: a deliverable (tag "Deliver") that falls or slides into it is moved
// back into play by a fixed push that depends on where the area lies (below the level: 30 up;
// above: 70 down; at the right or left edge: 30 back in; at a tunnel's ends: 40 back and 10 up).
// A load being carried (layer 14) passes through.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Math.h"

namespace wheelwise {

enum class KillBoxDirection : std::int32_t {
    below = 0,
    above = 1,
    right = 2,
    left = 3,
    tunnel_left = 4,
    tunnel_right = 5
};
WHEELWISE_ENUM_NAMES(KillBoxDirection, {"below", KillBoxDirection::below},
                     {"above", KillBoxDirection::above}, {"right", KillBoxDirection::right},
                     {"left", KillBoxDirection::left},
                     {"tunnel_left", KillBoxDirection::tunnel_left},
                     {"tunnel_right", KillBoxDirection::tunnel_right})

class KillBox : public platform::Component {
public:
    using direction = KillBoxDirection;

    KillBoxDirection dir = KillBoxDirection::below;
    float modifierX = 0, modifierY = 0;  // the push, from dir at the first update

    // The push (world units) for a direction.
    [[nodiscard]] static platform::Vec2 push(KillBoxDirection d) noexcept;

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
