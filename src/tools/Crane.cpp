/*
 * Passes a press on to the wrecking ball and switches the arm and chain bodies between two physics
 * types as one group.
 */
#include "tools/Crane.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/WreckingBall.h"

namespace wheelwise {

WHEELWISE_REGISTER(Crane) {
    f.field("wBall", &Crane::wBall);
    f.field("armBodies", &Crane::armBodies);
    f.op("SwingBall", &Crane::SwingBall);
    f.op("RigidManagement", &Crane::RigidManagement);
}

void Crane::SwingBall() {
    if (WreckingBall* ball = wBall.get()) {
        ball->Swing();
    } else {
        platform::Log::warning("Crane: " + object().path() + " has no wrecking ball");
    }
}

void Crane::RigidManagement(bool doEnable) {
    const auto type = doEnable ? platform::BodyType::Dynamic : platform::BodyType::Kinematic;
    // Unset entries are skipped. A kinematic body ignores gravity and forces, which is what keeps
    // the chain's shape.
    for (const auto& ref : armBodies)
        if (platform::Rigidbody2D* body = ref.get()) body->setBodyType(type);
}

}  // namespace wheelwise
