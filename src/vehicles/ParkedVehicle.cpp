/*
 * Keeps a parked picture in step with the vehicle being driven. update() compares the current
 * vehicle with the last one seen and calls Refresh() on a change, which hides the picture or
 * places it and then shows it.
 */
#include "vehicles/ParkedVehicle.h"

#include <vector>

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/PhysicsWorld.h"
#include "vehicles/TerrainInfo.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(ParkedVehicle) {
    f.field("vehicle", &ParkedVehicle::vehicle);
    f.field("parked", &ParkedVehicle::parked);
    f.field("id", &ParkedVehicle::id);
    f.field("restHeight", &ParkedVehicle::restHeight);
    f.field("land", &ParkedVehicle::land);
    f.op("Refresh", &ParkedVehicle::Refresh);
}

namespace {

constexpr float kLookAbove = 3;  // the ground is looked for from this far above the body
constexpr float kLookDown = 40;  // and this far down

}  // namespace

void ParkedVehicle::update() {
    // seen_ forces the first refresh, even when the current vehicle happens to equal the initial
    // last_.
    if (seen_ && VehicleSwitch::currentVehicle == last_) return;
    Refresh();
}

bool ParkedVehicle::placeOnGround(platform::Object& at, platform::Object& body) {
    const auto* world = engine().module<platform::PhysicsWorld>();
    if (!world) return false;
    const platform::Vec3 p = body.position();
    std::vector<platform::RaycastHit2D> hits;
    // For a body at y 5 the ray runs from y 8 down to y -32. Starting above the body still finds
    // ground that lies slightly higher than its centre.
    world->raycastAll({p.x, p.y + kLookAbove}, {0, -1}, kLookDown, hits,
                      {.includeTriggers = false});
    for (const auto& hit : hits) {
        // Hits without TerrainInfo on the collider's own object are passed over, so other solid
        // things do not count as ground.
        if (!hit.collider || !hit.collider->object().getComponent<TerrainInfo>()) continue;
        at.setPosition(platform::Vec2{p.x, hit.point.y + restHeight});
        at.setRotation(0);
        return true;
    }
    return false;
}

void ParkedVehicle::Refresh() {
    seen_ = true;
    last_ = VehicleSwitch::currentVehicle;
    platform::Object* picture = parked.get();
    if (!picture) return;
    const bool driving = static_cast<int>(last_) == id;
    // Set before the early return below and never cleared, so the body's own pose counts from the
    // first drive on.
    if (driving) driven_ = true;
    platform::Object* body = vehicle.get();
    if (driving || !body) {
        picture->setActive(false);
        return;
    }
    if (land || !driven_) {
        if (!placeOnGround(*picture, *body)) {
            // With no ground found, the picture takes the body's position but is still set level.
            picture->setPosition(body->position().xy());
            picture->setRotation(0);
        }
    } else {
        picture->setPosition(body->position().xy());
        picture->setRotation(body->rotation());
    }
    picture->setActive(true);
}

}  // namespace wheelwise
