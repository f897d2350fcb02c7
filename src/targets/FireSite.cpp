/*
 * Shortens the list as each fire reports itself out, and leaves the test for an empty list, the
 * job report and the object's end to clearing::checkClear. Separately, the trigger handlers start
 * and stop the sound, with players_ tracking who is inside.
 */
#include "targets/FireSite.h"

#include "jobs/ContactBody.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "targets/ClearingGroup.h"
#include "targets/Fire.h"

namespace wheelwise {

WHEELWISE_REGISTER(FireSite) {
    f.field("fires", &FireSite::fires);
    f.field("connectedSite", &FireSite::connectedSite);
    f.field("connectedJob", &FireSite::connectedJob);
    f.op("CheckSiteClear", &FireSite::CheckSiteClear);
}

void FireSite::RemoveFire(Fire* fr) {
    clearing::remove(fires, fr);
    CheckSiteClear();
}

// Can also be called as a registered operation; with no fires listed, even from the start, it
// finishes the group at once.
void FireSite::CheckSiteClear() {
    clearing::checkClear(*this, fires, connectedSite, connectedJob, cleared_, "All fires clear");
}

void FireSite::onTriggerEnter2D(platform::Collider2D& other) {
    // The tag is tested first, so other bodies never get into players_.
    if (!bodyTagged(other, "Player") || !players_.enter(other)) return;
    if (auto* sound = object().getComponent<platform::AudioSource>()) sound->play();
}

void FireSite::onTriggerExit2D(platform::Collider2D& other) {
    if (!players_.leave(other)) return;
    if (auto* sound = object().getComponent<platform::AudioSource>()) sound->stop();
}

}  // namespace wheelwise
