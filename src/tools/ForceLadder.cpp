/*
 * Hands the hose action back to a fire truck whose body enters the area; other bodies, other
 * vehicles and a truck without an action button are ignored.
 */
#include "tools/ForceLadder.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(ForceLadder) {}

void ForceLadder::onTriggerEnter2D(platform::Collider2D& other) {
    auto* car = componentOnBody<CarController2D>(other);
    if (!car || car->vehicleID != VehicleType::firetruck) return;
    if (ActionButton* button = car->actionButton.get())
        button->ChangeState(ActionType::ft_hose, false, false);
}

}  // namespace wheelwise
