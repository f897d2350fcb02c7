// A parking area: a vehicle standing still inside it (both speed components strictly between
// -0.1 and 0.1 units per second) reports an arrival to its mission, on every physics step it
// stands there. Meant for destination-only missions, which are won by one arrival.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace wheelwise {

class Mission;

class ParkingSpot : public platform::Component {
public:
    platform::Ref<platform::Object> missionObj;  // carries the Mission

    // Whether a vehicle moving at this velocity counts as parked.
    [[nodiscard]] static bool parked(platform::Vec2 velocity) noexcept;

    void onTriggerStay2D(platform::Collider2D& other) override;

private:
    // The Mission of missionObj, looked up when missionObj changes (not every physics step).
    Mission* mission();
    platform::Ref<platform::Object> missionFrom_;
    platform::Ref<Mission> mission_;
};

}  // namespace wheelwise
