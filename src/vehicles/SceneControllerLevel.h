// The level's registry of on-screen controls and of the current control mode.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

enum class ControllerMode : std::int32_t { Drive = 0, Hose = 1, Object = 2 };
WHEELWISE_ENUM_NAMES(ControllerMode, {"Drive", ControllerMode::Drive}, {"Hose", ControllerMode::Hose},
                     {"Object", ControllerMode::Object})

class SceneControllerLevel : public platform::Component {
public:
    static platform::Ref<SceneControllerLevel> instance;

    VehicleType currentVehicle = VehicleType::dumptruck;
    ControllerMode currentMode = ControllerMode::Drive;

    void awake() override { instance = this; }
};

}  // namespace wheelwise
