/*
 * Turns two stored inputs into a force on the rigid body and limits its speed. The SmartMove
 * methods only store a value, which fixedUpdate applies at each physics step until another
 * replaces it; a zero also brakes that axis at once. Without a rigid body nothing moves.
 */
#include "tools/Helicopter.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Rigidbody2D.h"
#include "tools/HelicopterPickUp.h"
#include "tools/HelicopterPutDown.h"

namespace wheelwise {

WHEELWISE_REGISTER(Helicopter) {
    f.field("maxSpeed", &Helicopter::maxSpeed);
    f.field("hPickUp", &Helicopter::hPickUp);
    f.field("hPutDown", &Helicopter::hPutDown);
    f.op("SmartMove", &Helicopter::SmartMove);
    f.op("SmartMoveHorizontal", &Helicopter::SmartMoveHorizontal);
    f.op("Brake", &Helicopter::Brake);
}

void Helicopter::awake() {
    rb = object().getComponent<platform::Rigidbody2D>();
}

void Helicopter::fixedUpdate() {
    platform::Rigidbody2D* body = rb.get();
    if (!body) return;
    if (moveX != 0 || moveY != 0) body->addRelativeForce({moveX, moveY});
    const platform::Vec2 v = body->velocity();
    const float speed = std::hypot(v.x, v.y);
    // Scaling both components keeps the direction of flight: a velocity of (9, 12) has speed 15,
    // so a limit of 12 scales it by 0.8 to (7.2, 9.6).
    if (speed > maxSpeed) body->setVelocity(v * (maxSpeed / speed));
}

void Helicopter::SmartMove(float val) {
    if (val == 0) Brake("y");
    moveY = val;
}

void Helicopter::SmartMoveHorizontal(float val) {
    if (val == 0) Brake("x");
    moveX = val;
}

void Helicopter::Brake(const std::string& axis) {
    platform::Rigidbody2D* body = rb.get();
    if (!body) return;
    const platform::Vec2 v = body->velocity();
    if (axis == "x") {
        body->setVelocity({0, v.y});
    } else if (axis == "y") {
        body->setVelocity({v.x, 0});
    } else {
        body->setVelocity({0, 0});
    }
}

}  // namespace wheelwise
