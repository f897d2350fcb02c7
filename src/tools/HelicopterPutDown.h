// The helicopter's landing sensor: a trigger area under it. Once the helicopter has been off
// the ground (a body with TerrainInfo) for 0.5 s, the next ground contact puts the load down
// (pickUp->Drop()). So taking off with a load just picked up on the ground does not drop it.
//
// The ground touched at a landing is remembered like any other, so leaving it arms the sensor
// again: every landing after a flight puts the load down, not every second one.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class HelicopterPickUp;

class HelicopterPutDown : public platform::Component {
public:
    static constexpr double kArmAfter = 0.5;

    platform::Ref<HelicopterPickUp> pickUp;
    platform::Ref<platform::Object> groundObj;  // the ground the sensor touches, or empty
    bool dropOK = false;                        // the next ground contact drops the load

    void EnableDrop();

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Sequence enableDropLater();
};

}  // namespace wheelwise
