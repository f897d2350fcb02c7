/*
 * Finishes the active job of the connected site when the needed vehicle enters. The drive
 * controller must sit on the entering collider's own object, and without a site or an active job
 * the entry has no effect.
 */
#include "jobs/DestinationJob.h"

#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(DestinationJob) {
    f.field("vehicleNeeded", &DestinationJob::vehicleNeeded);
    f.field("connectedSite", &DestinationJob::connectedSite);
}

void DestinationJob::onTriggerEnter2D(platform::Collider2D& other) {
    auto* car = other.object().getComponent<CarController2D>();
    if (!car || car->vehicleID != vehicleNeeded) return;
    JobSite* site = connectedSite.get();
    if (!site) return;
    if (SiteMission* job = site->activeMission.get()) job->JobDone(nullptr);
}

}  // namespace wheelwise
