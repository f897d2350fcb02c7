/*
 * Looks up and plays the level's job clips by their position in collectSounds, a table filled
 * through the registered field. Both ways in check the index against the table's size before
 * reading it.
 */
#include "jobs/CollectibleSounds.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(CollectibleSounds) {
    f.field("collectPlayer", &CollectibleSounds::collectPlayer);
    f.field("collectSounds", &CollectibleSounds::collectSounds);
    f.op("PlayStateSound", &CollectibleSounds::PlayStateSound);
}

platform::AudioClipRef CollectibleSounds::clip(CollectibleSound s) const {
    auto i = static_cast<std::size_t>(s);
    // A negative value turns into a huge size_t, so this one comparison rejects it as well as an
    // index past the end.
    return i < collectSounds.size() ? collectSounds[i] : nullptr;
}

void CollectibleSounds::PlayStateSound(int toPlay) {
    // The index comes from scene wiring: one outside the table is skipped, not played.
    if (toPlay < 0 || static_cast<std::size_t>(toPlay) >= collectSounds.size()) {
        platform::Log::warning("CollectibleSounds: no sound " + std::to_string(toPlay) +
                               " in the table");
        return;
    }
    platform::AudioSource* player = collectPlayer.get();
    if (!player) return;
    player->stop();
    currentSound = collectSounds[static_cast<std::size_t>(toPlay)];
    // An empty entry still stops the player and empties currentSound; only the play is skipped.
    if (currentSound) player->play(currentSound);
}

}  // namespace wheelwise
