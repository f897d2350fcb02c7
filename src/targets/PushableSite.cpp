/*
 * Lets each washed-away piece take itself off push, then runs the shared group check, which ends
 * the job and this object when nothing is left. The trigger handlers are independent of that and
 * drive only the sound.
 */
#include "targets/PushableSite.h"

#include "jobs/ContactBody.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "targets/ClearingGroup.h"
#include "targets/Pushable.h"

namespace wheelwise {

WHEELWISE_REGISTER(PushableSite) {
    f.field("push", &PushableSite::push);
    f.field("connectedSite", &PushableSite::connectedSite);
    f.field("connectedJob", &PushableSite::connectedJob);
    f.op("CheckSiteClear", &PushableSite::CheckSiteClear);
}

// The piece comes off before the check, so the call for the last one is the call that finds the
// list empty.
void PushableSite::RemovePush(Pushable* ps) {
    clearing::remove(push, ps);
    CheckSiteClear();
}

void PushableSite::CheckSiteClear() {
    clearing::checkClear(*this, push, connectedSite, connectedJob, cleared_, "All clear");
}

void PushableSite::onTriggerEnter2D(platform::Collider2D& other) {
    if (!bodyTagged(other, "Player") || !players_.enter(other)) return;
    if (auto* sound = object().getComponent<platform::AudioSource>()) sound->play();
}

void PushableSite::onTriggerExit2D(platform::Collider2D& other) {
    if (!players_.leave(other)) return;
    if (auto* sound = object().getComponent<platform::AudioSource>()) sound->stop();
}

}  // namespace wheelwise
