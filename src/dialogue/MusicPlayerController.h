// A switch for a music player, for buttons and animations: PlayMusic / StopMusic.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class MusicPlayerController : public platform::Component {
public:
    platform::Ref<platform::AudioSource> audioSource;  // set in the scene

    // Start (from the beginning) or stop the player; without one, nothing happens.
    void PlayMusic();
    void StopMusic();
};

}  // namespace wheelwise
