/*
 * Plays one sound on each touch and counts touches towards a second sound.
 */
#include "dialogue/ClickableSoundEffect.h"

#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace wheelwise {

void ClickableSoundEffect::onTouchDown() {
    if (platform::AudioSource* first = audioSource.get()) first->play();
    const platform::Input& input = engine().input();
    // The first sound has already played; only the count depends on the input reporting a press.
    if (!input.pointerDown() && !input.fire1Down()) return;
    if (maxClicks <= 0) return;
    // With maxClicks 3, touches one and two only count; the third resets the count and plays
    // audioSource2.
    if (++clicks_ >= maxClicks) {
        clicks_ = 0;
        if (platform::AudioSource* second = audioSource2.get()) second->play();
    }
}

WHEELWISE_REGISTER(ClickableSoundEffect) {
    f.field("maxClicks", &ClickableSoundEffect::maxClicks);
    f.field("collider", &ClickableSoundEffect::collider);
    f.field("audioSource", &ClickableSoundEffect::audioSource);
    f.field("audioSource2", &ClickableSoundEffect::audioSource2);
}

}  // namespace wheelwise
