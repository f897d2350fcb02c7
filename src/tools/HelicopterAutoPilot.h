// A site area that makes the helicopter climb on its own: entering it pushes the helicopter's
// height control to its top, until the player moves the control again.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class HelicopterAutoPilot : public platform::Component {
public:
    static constexpr float kClimb = 9000;  // the slider holds it to its maximum

    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
