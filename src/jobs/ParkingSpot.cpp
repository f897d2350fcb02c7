/*
 * Reports to the mission on each physics step that a vehicle stands still here, and does not
 * remember having reported, so the mission has to cope with repeats.
 */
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
    // Each axis is tested alone: 0.09 on both counts as parked, though the combined speed is about
    // 0.13.
    return v.x > -0.1f && v.x < 0.1f && v.y > -0.1f && v.y < 0.1f;
}

Mission* ParkingSpot::mission() {
    platform::Object* m = missionObj.get();
    // An empty mission_ also triggers the lookup, so one that found nothing is tried again on the
    // next call.
    if (m != missionFrom_.get() || !mission_) {
        missionFrom_ = m;
        mission_ = m ? m->getComponent<Mission>() : nullptr;
    }
    return mission_.get();
}

void ParkingSpot::onTriggerStay2D(platform::Collider2D& other) {
    if (!componentOnBody<CarController2D>(other)) return;
    platform::Rigidbody2D* rb = other.attachedRigidbody();
    if (!rb || !parked(rb->velocity())) return;
    Mission* mission = this->mission();
    if (!mission) {
        platform::Log::info("No mission obj found. This is a problem....");
        return;
    }
    mission->CheckWinConditions();
}

}  // namespace wheelwise
