// The helicopter's flight: every physics step a force of moveY along its own up direction and
// moveX along its own right direction, then the speed is held to maxSpeed. The on-screen
// controls feed SmartMove (vertical) and SmartMoveHorizontal; letting a control go (0) stops
// the motion along that axis at once, so releasing both leaves it hovering still.
//
// Units: forces in newtons (the sliders' values), speeds in units per second. The body is set
// up in the template (no gravity, some damping, no turning), so the inputs alone move it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Rigidbody2D;
}

namespace wheelwise {

class HelicopterPickUp;
class HelicopterPutDown;

class Helicopter : public platform::Component {
public:
    float moveY = 0;      // vertical control input, as last given
    float moveX = 0;      // horizontal control input, as last given
    float maxSpeed = 12;  // units per second
    platform::Ref<HelicopterPickUp> hPickUp;
    platform::Ref<HelicopterPutDown> hPutDown;
    platform::Ref<platform::Rigidbody2D> rb;  // its own, taken when created

    void SmartMove(float val);
    void SmartMoveHorizontal(float val);
    // Stops the motion along "x", along "y", or (any other text) both.
    void Brake(const std::string& axis);

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace wheelwise
