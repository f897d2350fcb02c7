/*
 * Saves and halves a player's volume, then restores it; 0.8 becomes 0.4 and returns to 0.8.
 */
#include "dialogue/MusicDucking.h"

#include "platform/AudioSource.h"

namespace wheelwise {

void MusicDucking::lower(platform::AudioSource* music) {
    if (!music || lowered_) return;
    volume_ = music->volume;
    music->setVolume(volume_ * kFactor);
    lowered_ = true;
}

void MusicDucking::restore(platform::AudioSource* music) {
    if (!lowered_) return;
    // Cleared even without a player, so the next lower() saves afresh.
    lowered_ = false;
    if (music) music->setVolume(volume_);
}

}  // namespace wheelwise
