/*
 * Pushes the body on each particle hit; the first hit also starts Die, which waits and then has
 * CheckIfDead take the piece off its site and destroy it.
 */
#include "targets/Pushable.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "targets/PushableSite.h"

namespace wheelwise {

WHEELWISE_REGISTER(Pushable) {
    f.field("pSite", &Pushable::pSite);
    f.op("CheckIfDead", &Pushable::CheckIfDead);
}

void Pushable::onParticleCollision(platform::Object& /*other*/) {
    if (auto* body = object().getComponent<platform::Rigidbody2D>())
        body->addForce({kPushForce, 0});
    if (doOnce) return;
    startSequence("Die", Die());
    doOnce = true;
}

platform::Sequence Pushable::Die() {
    co_await platform::seconds(1.0);
    CheckIfDead();
}

// Makes no test of its own: a direct call ends the piece at once, without the wait in Die.
void Pushable::CheckIfDead() {
    if (PushableSite* site = pSite.get()) site->RemovePush(this);
    engine().destroy(&object());
}

}  // namespace wheelwise
