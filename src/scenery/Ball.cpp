/*
 * Uses the clip slot of the audio source as its busy flag. A ground contact fills the slot and
 * plays it; the clearClip() sequence empties it after the clip's length, which lets the next
 * contact sound.
 */
#include "scenery/Ball.h"

#include "jobs/ContactBody.h"
#include "platform/AudioSource.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "vehicles/TerrainInfo.h"

namespace wheelwise {

WHEELWISE_REGISTER(Ball) {
    f.field("audioSource", &Ball::audioSource);
    f.field("clip", &Ball::clip);
}

void Ball::onCollisionEnter2D(const platform::Collision2D& collision) {
    if (!collision.collider || !componentOnBody<TerrainInfo>(*collision.collider)) return;
    platform::AudioSource* s = audioSource.get();
    if (!s || !clip || s->clip == clip) return;  // still thudding
    s->clip = clip;
    s->play();
    startSequence("ClearClip", clearClip(clip->length()));
}

platform::Sequence Ball::clearClip(float after) {
    co_await platform::seconds(after);
    // The source is fetched again because it may have gone during the wait.
    if (platform::AudioSource* s = audioSource.get()) s->clip = nullptr;
}

}  // namespace wheelwise
