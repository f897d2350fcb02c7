// The level's shared table of job sounds, on the object tagged "GeneralSFX".
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

enum class CollectibleSound : int {
    job_collectible_thump = 0,
    job_collectible_drop_water = 1,
    job_lift = 2,
    job_collect = 3,
    job_delivered = 4,
    job_clear = 5,
};

class CollectibleSounds : public platform::Component {
public:
    using SoundState = CollectibleSound;

    platform::Ref<platform::AudioSource> collectPlayer;
    platform::AudioClipRef currentSound;
    std::vector<platform::AudioClipRef> collectSounds;

    // Plays clip `toPlay` on collectPlayer, stopping what it played.
    void PlayStateSound(int toPlay);
    // The clip of a state, or nothing when the table has no (usable) entry for it.
    [[nodiscard]] platform::AudioClipRef clip(CollectibleSound s) const;
};

}  // namespace wheelwise
