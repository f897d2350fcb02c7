/*
 * Keeps the static instance pointing at the live controller, so a can reaches the sounds without a
 * scene reference. PlayAudioCue picks a list, then an index, and checks both before it plays.
 */
#include "tools/TrashcanAudioController.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<TrashcanAudioController> TrashcanAudioController::instance;

WHEELWISE_REGISTER(TrashcanAudioController) {
    f.field("randomBinSounds", &TrashcanAudioController::randomBinSounds);
    f.field("specificBinSounds", &TrashcanAudioController::specificBinSounds);
    f.field("audioSource", &TrashcanAudioController::audioSource);
}

void TrashcanAudioController::awake() {
    instance = this;
}

void TrashcanAudioController::onDestroy() {
    // If another controller has taken over instance in the meantime, destroying this one must not
    // clear it.
    if (instance.get() == this) instance.reset();
}

void TrashcanAudioController::PlayAudioCue(bool isSpecificSound, int specificBinSoundIndex) {
    const auto& list = isSpecificSound ? specificBinSounds : randomBinSounds;
    const char* name = isSpecificSound ? "specificBinSounds" : "randomBinSounds";
    if (list.empty()) {
        platform::Log::warning(std::string("TrashcanAudioController: ") + name + " is empty");
        return;
    }
    int index = specificBinSoundIndex;
    // The caller's index is ignored for random sounds.
    if (!isSpecificSound) index = engine().randomRange(0, static_cast<int>(list.size()));
    // The bounds are tested before the entry is read. In a list of 3, the indexes 0 to 2 pass,
    // while -1 and 3 are refused without touching the list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index]) {
        platform::Log::warning(std::string("TrashcanAudioController: no clip ") +
                               std::to_string(index) + " in " + name);
        return;
    }
    platform::AudioSource* source = audioSource.get();
    if (!source) {
        platform::Log::warning("TrashcanAudioController: no audioSource");
        return;
    }
    source->play(list[static_cast<std::size_t>(index)]);
}

}  // namespace wheelwise
