// A door that answers after a few knocks: every touch plays the knock (`audioSource`); a touch
// that went down this frame counts, and on the `maxKnocks`-th the door answers (`audioSource2`)
// and the count starts again from 0. A `maxKnocks` below 1 (scene data) counts as 1.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
class Collider2D;
}  // namespace platform

namespace wheelwise {

class KnockableDoor : public platform::Component {
public:
    int maxKnocks = 3;
    platform::Ref<platform::Collider2D> collider;       // the door's touch area
    platform::Ref<platform::AudioSource> audioSource;   // the knock
    platform::Ref<platform::AudioSource> audioSource2;  // the answer

    [[nodiscard]] int knocks() const noexcept { return knocks_; }

    void onTouchDown() override;

private:
    int knocks_ = 0;
};

}  // namespace wheelwise
