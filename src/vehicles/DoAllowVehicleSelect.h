// The marker that asks the job board to open with the vehicle chooser. It survives the scene
// change into the job board, where VehicleSelect consumes it; at most one travels: a second
// marker removes itself.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class DoAllowVehicleSelect : public platform::Component {
public:
    static constexpr const char* kTag = "DoAllowVehicleSelect";

    void awake() override;
};

}  // namespace wheelwise
