// Whether a collider is a piece of a vehicle the player drives: its body, its cab, its bed,
// its blade, its tap area, its wheels. Touches use it: a finger never picks up a vehicle by any
// of its pieces, whatever tag that piece carries (only the body is tagged "Player").
//
// A piece is found by walking up from the collider's object: an object with the drive
// controller is the vehicle body; an object with a wheel component is a wheel (the controller
// moves its wheels out from under the body at its first update). A load riding on the vehicle
// (a collectible, in the bed or on the helicopter's hook) stays a thing of its own, so the walk
// stops at the first collectible it meets.
#pragma once

#include "jobs/Collectible.h"
#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "vehicles/CarController2D.h"
#include "vehicles/Wheel2D.h"

namespace wheelwise {

[[nodiscard]] inline bool isVehiclePart(const platform::Collider2D& collider) {
    for (const platform::Object* o = &collider.object(); o; o = o->parent()) {
        if (o->getComponent<Collectible>()) return false;
        if (o->getComponent<CarController2D>() || o->getComponent<Wheel2D>()) return true;
    }
    return false;
}

}  // namespace wheelwise
