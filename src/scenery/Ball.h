// A ball that thuds when it lands: a collision with the ground (an object with TerrainInfo)
// plays `clip` on `audioSource`, and until that sound has played out further bounces are
// silent, so a ball bouncing in place does not rattle.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class Ball : public platform::Component {
public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::AudioClipRef clip;  // the bounce

    void onCollisionEnter2D(const platform::Collision2D& collision) override;

private:
    platform::Sequence clearClip(float after);
};

}  // namespace wheelwise
