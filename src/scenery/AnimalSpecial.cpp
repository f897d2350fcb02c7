/*
 * Answers touches with animation bools and a sound. Both handlers first ask the touch rule whether
 * the touch really began or ended; a timed sequence started by the touch sets the later "Grab"
 * state.
 */
#include "scenery/AnimalSpecial.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "scenery/TouchRule.h"

namespace wheelwise {

WHEELWISE_REGISTER(AnimalSpecial) {}

void AnimalSpecial::setBool(const char* name, bool on) {
    if (auto* a = object().getComponent<platform::Animator>()) a->setBool(name, on);
}

void AnimalSpecial::onTouchDown() {
    if (!touchBegan(engine().input())) return;
    setBool("Poke", true);
    // A new poke restarts the wait, so an earlier timer cannot set "Grab" ahead of its full
    // second.
    stopSequence("Grab");
    startSequence("Grab", grabTimer());
    if (auto* s = object().getComponent<platform::AudioSource>()) {
        // Stopped first so that a quick second poke plays the sound from its beginning.
        s->stop();
        s->play();
    }
}

platform::Sequence AnimalSpecial::grabTimer() {
    co_await platform::seconds(kGrabTime);
    setBool("Grab", true);
}

void AnimalSpecial::onTouchUp() {
    if (!touchEnded(engine().input())) return;
    setBool("Poke", false);
    setBool("Grab", false);
    setBool("Idle", true);
}

}  // namespace wheelwise
