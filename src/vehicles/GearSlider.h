// The drive slider's spring: let go anywhere between its ends it returns to 0 (the vehicle
// brakes); let go at an end stop it stays there (the vehicle keeps driving at full input).
// Wired to the slider's release event in the scene.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class GearSlider : public platform::Component {
public:
    void SnapBack();
};

}  // namespace wheelwise
