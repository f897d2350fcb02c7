/*
 * Turns a wheel's contacts into the ground state its drive controller reads, and picks the dust
 * effect. The first contact with a terrain object changes the dust and needs no controller. While
 * contact lasts, each report rewrites this wheel's record in the controller with the ground's
 * direction, and the end of contact clears it. The record is chosen by WheelType, so two wheels of
 * one type on a vehicle share a record.
 */
#include "vehicles/Wheel2D.h"

#include <cmath>

#include "platform/Collider2D.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/ParticleEmitter.h"
#include "platform/PolygonCollider2D.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(Wheel2D) {
    f.field("UseThisSettings", &Wheel2D::UseThisSettings);
    f.field("DamperSize", &Wheel2D::DamperSize);
    f.field("DamperStiffness", &Wheel2D::DamperStiffness);
    f.field("displayFX", &Wheel2D::displayFX);
    f.field("vehicleFX", &Wheel2D::vehicleFX);
}

platform::Vec2 Wheel2D::driveDirection(platform::Vec2 normal) noexcept {
    const float len = normal.length();
    if (len <= 1e-5f) return {};
    // A slope with normal (-0.6, 0.8) gives (0.8, 0.6): to the right and uphill.
    const platform::Vec2 n = normal / len;
    return {n.y, -n.x};
}

CarController2D* Wheel2D::controller() {
    platform::Object* body = CarController.get();
    // An empty controller_ also repeats the lookup, so a controller that appears later on the same
    // body is still found.
    if (body != controllerFrom_.get() || !controller_) {
        controllerFrom_ = body;
        controller_ = body ? body->getComponent<CarController2D>() : nullptr;
        carBody_ = body ? body->getComponent<platform::PolygonCollider2D>() : nullptr;
    }
    return controller_.get();
}

const platform::Collider2D* Wheel2D::carBodyCollider() {
    CarController2D* car = controller();
    if (car && !carBody_) carBody_ = car->object().getComponent<platform::PolygonCollider2D>();
    return carBody_.get();
}

void Wheel2D::onCollisionEnter2D(const platform::Collision2D& collision) {
    platform::Object* other = collision.otherObject();
    const TerrainInfo* ground = other ? other->getComponent<TerrainInfo>() : nullptr;
    if (!ground) return;
    // A negative segmentType becomes a huge unsigned number here and fails the range check below.
    const auto t = static_cast<std::size_t>(ground->segmentType);
    if (t >= vehicleFX.size()) return;  // no effect listed for this ground: keep the old one
    // Old off before new on: when both are the same emitter it must end switched on. An empty
    // entry leaves no dust.
    if (platform::ParticleEmitter* old = displayFX.get()) old->object().setActive(false);
    displayFX = vehicleFX[t];
    if (platform::ParticleEmitter* now = displayFX.get()) now->object().setActive(true);
    currentTerrain = ground->segmentType;
}

void Wheel2D::onCollisionStay2D(const platform::Collision2D& collision) {
    CarController2D* car = controller();
    if (!car) return;
    // Resting against its own vehicle's body is not ground.
    if (collision.collider && collision.collider == carBodyCollider()) return;
    CarController2D::Wheel& w = car->wheelRecord(WheelType);
    w.IsGrounded = true;
    w.VectorForce = driveDirection(collision.normal());
}

void Wheel2D::onCollisionExit2D(const platform::Collision2D&) {
    CarController2D* car = controller();
    if (!car) return;
    CarController2D::Wheel& w = car->wheelRecord(WheelType);
    w.IsGrounded = false;
    w.VectorForce = {};
}

}  // namespace wheelwise
