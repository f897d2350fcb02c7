// Starts a level with the vehicle chosen last (the progress record's currentVehicle).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class VehicleSwitch;

class SwitchOnStart : public platform::Component {
public:
    platform::Ref<VehicleSwitch> vSwitch;

    void start() override;
};

}  // namespace wheelwise
