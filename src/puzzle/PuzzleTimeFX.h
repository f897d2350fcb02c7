// The sounds of puzzle time: a right drop's success sound on `musicPlayer`, a wrong drop's
// (and the start-over's and the controller's move) sound on `altPlayer`, each picked at
// random, all clips equally likely. An empty list, an empty entry or a missing player plays
// nothing (logged once per list), so a scene without sounds is quiet, never broken.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class PuzzleTimeFX : public platform::Component {
public:
    // The sounds of the loaded puzzle scene (empty once its scene is gone).
    static platform::Ref<PuzzleTimeFX> instance;

    platform::Ref<platform::AudioSource> musicPlayer;  // success sounds
    platform::Ref<platform::AudioSource> altPlayer;    // fail and move sounds
    std::vector<platform::AudioClipRef> audioFail;
    std::vector<platform::AudioClipRef> audioSuccess;

    void PlaySound(const platform::AudioClipRef& audioFile);
    void PlaySoundAlt(const platform::AudioClipRef& audioFile);
    // One of audioSuccess on musicPlayer / one of audioFail on altPlayer, at random.
    void PlayRandomSuccess();
    void PlayRandomFail();

    void awake() override { instance = this; }

private:
    // A clip of `clips` at random; empty when there is none (logged once through `warned`).
    platform::AudioClipRef pick(const std::vector<platform::AudioClipRef>& clips, const char* what,
                                bool& warned);
    static void play(platform::AudioSource* player, const platform::AudioClipRef& clip);

    bool warnedFail_ = false, warnedSuccess_ = false;
};

}  // namespace wheelwise
