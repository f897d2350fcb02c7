// A prop that makes a sound when touched: audioSource plays at every touch; every maxClicks
// touches, audioSource2 (if set) plays too.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
class Collider2D;
}  // namespace platform

namespace wheelwise {

class ClickableSoundEffect : public platform::Component {
public:
    int maxClicks = 0;                             // 0 or less: audioSource2 never plays
    platform::Ref<platform::Collider2D> collider;  // the touch area (touches reach onTouchDown)
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::AudioSource> audioSource2;  // may be empty

    [[nodiscard]] int clicks() const noexcept { return clicks_; }

    void onTouchDown() override;

private:
    int clicks_ = 0;
};

}  // namespace wheelwise
