// The general voice table of a job site: the soft-touch line, the effect line and the two
// job-clear lines, indexed by SoundState. Other game code plays them with PlayStateSound.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class GeneralVO : public platform::Component {
public:
    enum SoundState : int {
        zv_soft_touch_01 = 0,
        zv_vfx_01 = 1,
        zv_job_clear_01 = 2,
        zv_job_clear_02 = 3
    };

    platform::Ref<platform::AudioSource> voPlayer;
    platform::AudioClipRef currentSound;                // the clip last played
    std::vector<platform::AudioClipRef> generalSounds;  // indexed by SoundState

    // Stops voPlayer and plays generalSounds[toPlay] on it. Nothing without a player; an index
    // outside the table or an empty entry is logged and skipped.
    void PlayStateSound(int toPlay);
    // One of the two job-clear lines, picked at random (a finished delivery).
    void PlayJobClear();
};

}  // namespace wheelwise
