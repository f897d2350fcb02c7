// Switching the vehicle the player drives inside a level. The kind of the vehicle in use is
// shared by the whole game: the job sites compare their jobs with it.
#pragma once

#include "platform/Component.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

class VehicleSwitch : public platform::Component {
public:
    // The kind of the vehicle enabled last (the drive controller publishes it when enabled).
    static VehicleType currentVehicle;
};

}  // namespace wheelwise
