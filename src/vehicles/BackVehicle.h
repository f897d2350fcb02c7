// A tappable vehicle picture in a level: a tap asks the vehicle switch for vehicle `id`.
// While disableTap is set (during a job's completion sequence) taps on every picture are
// ignored; the flag is static, and each level starts with it clear (VehicleSwitch::awake).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class VehicleSwitch;

class BackVehicle : public platform::Component {
public:
    static bool disableTap;

    int id = 0;  // the vehicle index it stands for
    platform::Ref<VehicleSwitch> vSwitch;

    void onTouchDown() override;
};

}  // namespace wheelwise
