/*
 * Plays the knock for each touch event, then counts only those that pass touchBegan(). The count
 * in knocks_ carries over between touches, with no time limit, until the door answers.
 */
#include "scenery/KnockableDoor.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "scenery/TouchRule.h"

namespace wheelwise {

WHEELWISE_REGISTER(KnockableDoor) {
    f.field("maxKnocks", &KnockableDoor::maxKnocks);
    f.field("collider", &KnockableDoor::collider);
    f.field("audioSource", &KnockableDoor::audioSource);
    f.field("audioSource2", &KnockableDoor::audioSource2);
}

void KnockableDoor::onTouchDown() {
    if (platform::AudioSource* knock = audioSource.get()) knock->play();
    if (!touchBegan(engine().input())) return;
    // With `maxKnocks` 3, counts 1 and 2 return here and the third goes on to the answer.
    if (++knocks_ < std::max(1, maxKnocks)) return;
    knocks_ = 0;
    if (platform::AudioSource* answer = audioSource2.get()) answer->play();
}

}  // namespace wheelwise
