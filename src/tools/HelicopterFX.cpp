/*
 * Plays and stops a particle emitter by counting ground contacts. Trigger and collision callbacks
 * all go through touched, so both kinds share one count.
 */
#include "tools/HelicopterFX.h"

#include "jobs/ContactBody.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/ParticleEmitter.h"
#include "vehicles/TerrainInfo.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterFX) {}

void HelicopterFX::awake() {
    ps = object().getComponent<platform::ParticleEmitter>();
}

void HelicopterFX::onEnable() {
    // The count restarts with the emitter stopped, so the two agree after the object is enabled
    // again.
    grounds_ = 0;
    if (auto* e = ps.get()) e->stop();
}

void HelicopterFX::touched(const platform::Collider2D* other, bool on) {
    if (!other || !componentOnBody<TerrainInfo>(*other)) return;
    auto* e = ps.get();
    if (on) {
        // Only the step from 0 to 1 starts the dust. With two ground colliders the count goes 1,
        // 2, 1, 0 and the emitter stops at the final 0; an exit at 0 is ignored, so the count
        // never turns negative.
        if (grounds_++ == 0 && e) e->play();
    } else if (grounds_ > 0 && --grounds_ == 0 && e) {
        e->stop();
    }
}

void HelicopterFX::onTriggerEnter2D(platform::Collider2D& other) {
    touched(&other, true);
}
void HelicopterFX::onTriggerExit2D(platform::Collider2D& other) {
    touched(&other, false);
}
void HelicopterFX::onCollisionEnter2D(const platform::Collision2D& collision) {
    touched(collision.collider, true);
}
void HelicopterFX::onCollisionExit2D(const platform::Collision2D& collision) {
    touched(collision.collider, false);
}

}  // namespace wheelwise
