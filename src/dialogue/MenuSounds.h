// The menu click table: the start sound and the menu-choice click, indexed by MenuSound.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class MenuSounds : public platform::Component {
public:
    enum MenuSound : int { start = 0, menu_choice = 1 };

    platform::Ref<platform::AudioSource> soundPlayer;
    std::vector<platform::AudioClipRef> menuSounds;  // indexed by MenuSound

    // Plays menuSounds[playIndex] on soundPlayer. Without a player, logged once and skipped;
    // an index outside the table or an empty entry is logged and skipped.
    void PlaySound(int playIndex);

private:
    bool warnedNoPlayer_ = false;
};

}  // namespace wheelwise
