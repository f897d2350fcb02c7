// The scene's trash-can sounds (one per scene; `instance` is the live one, empty when the
// scene has none): a can shaken out by the truck plays a random clip of randomBinSounds, or a
// heavy can its own clip of specificBinSounds. An empty list, an index outside its list or an
// empty entry is logged and nothing plays.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class TrashcanAudioController : public platform::Component {
public:
    static platform::Ref<TrashcanAudioController> instance;

    std::vector<platform::AudioClipRef> randomBinSounds;
    std::vector<platform::AudioClipRef> specificBinSounds;
    platform::Ref<platform::AudioSource> audioSource;

    void PlayAudioCue(bool isSpecificSound, int specificBinSoundIndex);

    void awake() override;
    void onDestroy() override;
};

}  // namespace wheelwise
