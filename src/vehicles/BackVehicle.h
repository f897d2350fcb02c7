// The vehicle-change control of a level. While disableTap is set (during a job's completion
// sequence), tapping it does nothing.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class BackVehicle : public platform::Component {
public:
    static bool disableTap;
};

}  // namespace wheelwise
