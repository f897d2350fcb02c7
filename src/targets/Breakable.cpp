/*
 * Wears an object down while a vehicle touches it, using one number for both health and scale.
 * Contact steps lower it and call CheckIfDead(), which can also be called from the scene; broken_
 * makes the removal happen once.
 */
#include "targets/Breakable.h"

#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "targets/BreakableParent.h"

namespace wheelwise {

WHEELWISE_REGISTER(Breakable) {
    f.field("breakable", &Breakable::breakable);
    f.field("healthDepletionRate", &Breakable::healthDepletionRate);
    f.op("CheckIfDead", &Breakable::CheckIfDead);
}

void Breakable::start() {
    health = object().localScale().x;
}

void Breakable::onCollisionStay2D(const platform::Collision2D& collision) {
    // Written as !(health > 0) so that a NaN is turned away as well as 0 and below.
    if (broken_ || !collision.collider || !bodyTagged(*collision.collider, "Player") ||
        !(health > 0))
        return;
    // A load the helicopter carries is tagged "Player" too, but only vehicles wear things down.
    if (componentOnBody<Collectible>(*collision.collider)) return;
    platform::Log::info("Hit!");
    health -= healthDepletionRate;
    // For example, 0.21 at a rate of 0.02 becomes 0.19, which the check below counts as broken.
    object().setLocalScale({health, health});
    CheckIfDead();
}

void Breakable::CheckIfDead() {
    if (broken_ || health > kBrokenAt) return;
    // Set before the group is told, so a further call returns at once.
    broken_ = true;
    if (BreakableParent* group = breakable.get()) group->RemoveBreak(this);
    engine().destroy(&object());
}

}  // namespace wheelwise
