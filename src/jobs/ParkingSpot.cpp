#include "jobs/ParkingSpot.h"

#include "jobs/ContactBody.h"
#include "jobs/Mission.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(ParkingSpot) {
    f.field("missionObj", &ParkingSpot::missionObj);
}

bool ParkingSpot::parked(platform::Vec2 v) noexcept {
    return v.x > -0.1f && v.x < 0.1f && v.y > -0.1f && v.y < 0.1f;
}

void ParkingSpot::onTriggerStay2D(platform::Collider2D& other) {
    if (!componentOnBody<CarController2D>(other)) return;
    platform::Rigidbody2D* rb = other.attachedRigidbody();
    if (!rb || !parked(rb->velocity())) return;
    platform::Object* m = missionObj.get();
    Mission* mission = m ? m->getComponent<Mission>() : nullptr;
    if (!mission) {
        platform::Log::info("No mission obj found. This is a problem....");
        return;
    }
    mission->CheckWinConditions();
}

}  // namespace wheelwise
