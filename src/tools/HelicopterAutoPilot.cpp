/*
 * Sets the helicopter's vertical slider once on entry and does not hold it there. A body without a
 * Helicopter, a car controller or that slider is ignored.
 */
#include "tools/HelicopterAutoPilot.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/UISlider.h"
#include "tools/Helicopter.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterAutoPilot) {}

void HelicopterAutoPilot::onTriggerEnter2D(platform::Collider2D& other) {
    Helicopter* heli = componentOnBody<Helicopter>(other);
    if (!heli) return;
    auto* car = heli->object().getComponent<CarController2D>();
    if (platform::UISlider* vert = car ? car->vehicleControlsVert.get() : nullptr)
        vert->SetValue(kClimb);
}

}  // namespace wheelwise
