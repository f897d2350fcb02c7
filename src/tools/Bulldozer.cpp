/*
 * Moves the blade between its raised and lowered states, keeping the animations, both colliders
 * and the pushUp flag in step. DeterminePush reads the flag and picks the method that flips it;
 * DumpTruckBed reads the same flag to decide whether the scoop may take loads. References are
 * tested before use, so an unset part is passed over and the state still changes.
 */
#include "tools/Bulldozer.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "tools/bzScoop.h"

namespace wheelwise {

WHEELWISE_REGISTER(Bulldozer) {
    f.field("pushAnim", &Bulldozer::pushAnim);
    f.field("sawAnim", &Bulldozer::sawAnim);
    f.field("treadAnim", &Bulldozer::treadAnim);
    f.field("pushCollider", &Bulldozer::pushCollider);
    f.field("sawCollider", &Bulldozer::sawCollider);
    f.field("scoop", &Bulldozer::scoop);
    f.field("treadSpeedMultiplier", &Bulldozer::treadSpeedMultiplier);
    f.field("pushUp", &Bulldozer::pushUp);
    f.op("DeterminePush", &Bulldozer::DeterminePush);
    f.op("PushUp", &Bulldozer::PushUp);
    f.op("PushDown", &Bulldozer::PushDown);
    f.op("TreadSpeed", &Bulldozer::TreadSpeed);
}

void Bulldozer::DeterminePush(bool hackOn) {
    if (!pushUp) {
        PushDown();
    } else if (!hackOn) {
        PushUp();
    }
}

// Does not look at pushUp first: DeterminePush makes that check.
void Bulldozer::PushUp() {
    platform::Log::info("Lowering Dozer");
    if (auto* a = pushAnim.get()) a->setTrigger("Down");
    if (auto* a = sawAnim.get()) a->setTrigger("On");
    if (auto* o = pushCollider.get()) o->setActive(true);
    if (auto* o = sawCollider.get()) o->setActive(true);
    pushUp = false;
}

void Bulldozer::PushDown() {
    platform::Log::info("Raising Dozer");
    if (auto* a = pushAnim.get()) a->setTrigger("UP");
    if (auto* a = sawAnim.get()) a->setTrigger("Off");
    if (bzScoop* s = scoop.get()) s->ReleaseChildren();
    if (auto* o = pushCollider.get()) o->setActive(false);
    if (auto* o = sawCollider.get()) o->setActive(false);
    pushUp = true;
}

void Bulldozer::TreadSpeed(float val) {
    // With the default multiplier of 8, an input of 0.5 gives a speed of 4.
    if (auto* a = treadAnim.get()) a->setFloat("speed", treadSpeedMultiplier * val);
}

}  // namespace wheelwise
