/*
 * Passes play and stop calls to one audio source, and registers both as operations under their
 * names. The source is fetched on every call, so one that has gone is simply skipped.
 */
#include "dialogue/MusicPlayerController.h"

#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

void MusicPlayerController::PlayMusic() {
    if (platform::AudioSource* player = audioSource.get()) player->play();
}

void MusicPlayerController::StopMusic() {
    if (platform::AudioSource* player = audioSource.get()) player->stop();
}

WHEELWISE_REGISTER(MusicPlayerController) {
    f.field("audioSource", &MusicPlayerController::audioSource);
    f.op("PlayMusic", &MusicPlayerController::PlayMusic);
    f.op("StopMusic", &MusicPlayerController::StopMusic);
}

}  // namespace wheelwise
