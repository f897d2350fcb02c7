// The component on the body of every vehicle the player drives: identity, on-screen
// controls and spoken lines. (The drive itself — wheels, forces, braking, the upside-down
// reset, the screen effects — lives here too.)
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace platform {
class UISlider;
class UIButton;
}  // namespace platform

namespace wheelwise {

class ActionButton;
class NewTextBoxMessage;

class CarController2D : public platform::Component {
public:
    using vehicle_type = VehicleType;

    // Drive gate: while false the physics step does nothing.
    bool Enabled = true;
    bool isHelicopter = false;
    bool inTunnel = false;

    platform::Ref<ActionButton> actionButton;
    platform::Ref<platform::Object> destinationHint;
    platform::Ref<platform::UISlider> vehicleControls;      // the drive slider
    platform::Ref<platform::UISlider> vehicleControlsVert;  // the helicopter's height slider
    platform::Ref<platform::UIButton> actionButtonControls;
    platform::Ref<platform::Object> tapControls;
    platform::Ref<platform::Object> tunnelHitbox;
    VehicleType vehicleID = VehicleType::dumptruck;
    platform::Ref<NewTextBoxMessage> vehicleIntro;
    platform::Ref<NewTextBoxMessage> vehicleDone;

    // Publishes this vehicle as the one in use.
    void onEnable() override;
};

}  // namespace wheelwise
