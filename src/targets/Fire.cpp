/*
 * Takes health off for each particle hit, scales the object to what is left and, at kOutAt or
 * below, leaves the site before destroying the fire.
 */
#include "targets/Fire.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "targets/FireSite.h"

namespace wheelwise {

WHEELWISE_REGISTER(Fire) {
    f.field("fSite", &Fire::fSite);
    f.field("healthDepletionRate", &Fire::healthDepletionRate);
    f.op("CheckIfDead", &Fire::CheckIfDead);
}

void Fire::start() {
    // A larger fire lasts longer: at the default rate scale 2 takes about 95 hits, roughly twice
    // as many as scale 1.
    health = object().localScale().x;
}

void Fire::onParticleCollision(platform::Object& /*other*/) {
    if (out_ || !(health > 0)) return;
    health -= healthDepletionRate;
    object().setLocalScale({health, health});
    CheckIfDead();
}

void Fire::CheckIfDead() {
    if (out_ || health > kOutAt) return;
    out_ = true;
    if (FireSite* site = fSite.get()) site->RemoveFire(this);
    engine().destroy(&object());
}

}  // namespace wheelwise
