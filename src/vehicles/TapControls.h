// The tap area of a vehicle: tapping the vehicle itself presses its action button (a child's
// first instinct is to touch the truck). Needs a collider on its object that is found under
// the pointer (see docs/content.md for how the vehicle templates make it the topmost).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class ActionButton;
class CarController2D;

class TapControls : public platform::Component {
public:
    platform::Ref<platform::Object> playerVehicle;
    platform::Ref<ActionButton> aButton;

    void start() override;
    void onTouchDown() override;

private:
    platform::Ref<CarController2D> pVehicle_;
};

}  // namespace wheelwise
