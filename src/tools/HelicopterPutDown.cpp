/*
 * Each new ground contact spends dropOK and is remembered in groundObj; leaving that remembered
 * ground starts the wait that sets dropOK again.
 */
#include "tools/HelicopterPutDown.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/TerrainInfo.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterPutDown) {
    f.field("pickUp", &HelicopterPutDown::pickUp);
    f.op("EnableDrop", &HelicopterPutDown::EnableDrop);
}

void HelicopterPutDown::onTriggerEnter2D(platform::Collider2D& other) {
    if (!componentOnBody<TerrainInfo>(other)) return;
    if (dropOK) {
        if (HelicopterPickUp* hook = pickUp.get()) hook->Drop();
        dropOK = false;
    }
    groundObj = &bodyObject(other);
}

void HelicopterPutDown::onTriggerExit2D(platform::Collider2D& other) {
    platform::Object* ground = groundObj.get();
    // With several grounds touched, only leaving the last one entered counts.
    if (!ground || &bodyObject(other) != ground) return;
    groundObj.reset();
    EnableDrop();
}

void HelicopterPutDown::EnableDrop() {
    stopSequence("EnableDrop");
    startSequence("EnableDrop", enableDropLater());
}

platform::Sequence HelicopterPutDown::enableDropLater() {
    co_await platform::seconds(kArmAfter);
    // A touch during the wait has filled groundObj again, so a short hop leaves the sensor as it
    // was.
    if (!groundObj) dropOK = true;
}

}  // namespace wheelwise
