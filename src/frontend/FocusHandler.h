// Gives a menu panel's first control the focus a little after the panel opens, so arrow
// keys and a gamepad have somewhere to start. The delay counts physics-step lengths per frame
// (not the frame time), and is counted once: a panel enabled again focuses at once.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
}

namespace wheelwise {

class FocusHandler : public platform::Component {
public:
    platform::Ref<platform::Selectable> focusTarget;
    float timeDelay = 0;  // seconds
    bool run = false;
    float timeElapsed = 0;  // seconds, never reset

    void onEnable() override;
    void update() override;
};

}  // namespace wheelwise
