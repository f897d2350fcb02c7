/*
 * Counts the vehicle colliders inside the trigger and calls pop() when that count leaves 0; the
 * first pop also schedules the object's destruction.
 */
#include "scenery/Cake.h"

#include "dialogue/AudioCueController.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(Cake) {
    f.field("audioSource", &Cake::audioSource);
}

void Cake::onTriggerEnter2D(platform::Collider2D& other) {
    if (!bodyTagged(other, "Player")) return;
    if (inside_++ == 0) pop();
}

void Cake::onTriggerExit2D(platform::Collider2D& other) {
    // The floor at 0 keeps the count usable: from -1, the next entry would not find 0 and would
    // not pop.
    if (bodyTagged(other, "Player") && inside_ > 0) --inside_;
}

void Cake::pop() {
    platform::Log::info("Play Cake Anim");
    if (AudioCueController* cues = AudioCueController::instance.get())
        cues->PlayAudioCue(cues->cakeCues, false);
    if (platform::AudioSource* s = audioSource.get()) s->play();
    if (auto* a = object().getComponent<platform::Animator>()) a->setTrigger("Pop");
    // Later pops skip this, so the delay runs from the first.
    if (pops_++ == 0) engine().destroy(&object(), kGoneAfter);
}

}  // namespace wheelwise
