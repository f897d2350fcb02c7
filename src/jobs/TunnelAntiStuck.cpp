/*
 * Moves the objects held in a bulldozer's bed to the paired mouth when the bed enters this one.
 * The trigger handler locks the partner first, then lays the loads out in a row from nextX_, and
 * ResetLock unlocks the partner after the wait.
 */
#include "jobs/TunnelAntiStuck.h"

#include <vector>

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "tools/DumpTruckBed.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(TunnelAntiStuck) {
    f.field("otherAntiStuck", &TunnelAntiStuck::otherAntiStuck);
    f.field("locked", &TunnelAntiStuck::locked);
}

void TunnelAntiStuck::start() {
    if (platform::Object* far = otherAntiStuck.get()) {
        // Only x is remembered from here; y and z are read from the other mouth on each trip.
        nextX_ = far->position().x;
    } else {
        platform::Log::warning("TunnelAntiStuck " + object().path() +
                               ": no other mouth, loads are not taken through");
    }
}

void TunnelAntiStuck::onTriggerEnter2D(platform::Collider2D& other) {
    DumpTruckBed* bed = componentOnBody<DumpTruckBed>(other);
    CarController2D* vehicle = bed ? bed->vehicle.get() : nullptr;
    if (!vehicle || vehicle->vehicleID != VehicleType::bulldozer || locked) return;
    platform::Object* farObject = otherAntiStuck.get();
    TunnelAntiStuck* far = farObject ? farObject->getComponent<TunnelAntiStuck>() : nullptr;
    if (!far) {
        platform::Log::warning("TunnelAntiStuck " + object().path() +
                               ": no other mouth to put the loads at");
        return;
    }
    // Locked before the first load moves, so the partner is already closed when the bed or loads
    // turn up there.
    far->locked = true;
    if (platform::Object* held = bed->dt.get()) {
        const platform::Vec3 there = farObject->position();
        // Copied first: a load that moves may leave the bed, which changes the list.
        const std::vector<platform::Object*> loads = held->children();
        for (platform::Object* load : loads) {
            if (load->destroyed()) continue;
            platform::Log::info("Moving " + load->name());
            load->setPosition(platform::Vec3{nextX_, there.y, there.z});
            // With the other mouth at x 40, three loads land at 40, 40.2 and 40.4, and the next
            // trip starts at 40.6.
            nextX_ += kLoadSpacing;
        }
    }
    startSequence("ResetLock", ResetLock(far));
}

platform::Sequence TunnelAntiStuck::ResetLock(platform::Ref<TunnelAntiStuck> far) {
    co_await platform::seconds(kLockTime);
    if (TunnelAntiStuck* f = far.get()) f->locked = false;
}

}  // namespace wheelwise
