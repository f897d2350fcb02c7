// A destination area: the right vehicle driving in finishes its connected site's active job.
// Every such entry reports again; the area itself never switches off.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

class JobSite;

class DestinationJob : public platform::Component {
public:
    VehicleType vehicleNeeded = VehicleType::dumptruck;
    platform::Ref<JobSite> connectedSite;

    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
