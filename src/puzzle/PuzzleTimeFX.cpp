/*
 * Plays puzzle sounds through two players. The random operations pass one of the clip lists
 * through pick(), and its result goes to play(), which ignores an empty clip or a missing player,
 * so no caller has to check for either.
 */
#include "puzzle/PuzzleTimeFX.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<PuzzleTimeFX> PuzzleTimeFX::instance;

WHEELWISE_REGISTER(PuzzleTimeFX) {
    f.field("musicPlayer", &PuzzleTimeFX::musicPlayer);
    f.field("altPlayer", &PuzzleTimeFX::altPlayer);
    f.field("audioFail", &PuzzleTimeFX::audioFail);
    f.field("audioSuccess", &PuzzleTimeFX::audioSuccess);
    f.op("PlayRandomSuccess", &PuzzleTimeFX::PlayRandomSuccess);
    f.op("PlayRandomFail", &PuzzleTimeFX::PlayRandomFail);
}

void PuzzleTimeFX::play(platform::AudioSource* player, const platform::AudioClipRef& clip) {
    if (player && clip) player->play(clip);
}

void PuzzleTimeFX::PlaySound(const platform::AudioClipRef& audioFile) {
    play(musicPlayer.get(), audioFile);
}

void PuzzleTimeFX::PlaySoundAlt(const platform::AudioClipRef& audioFile) {
    play(altPlayer.get(), audioFile);
}

platform::AudioClipRef PuzzleTimeFX::pick(const std::vector<platform::AudioClipRef>& clips,
                                          const char* what, bool& warned) {
    platform::AudioClipRef clip;
    // The index relies on the upper bound being exclusive: 3 clips give 0 to 2. An empty list
    // skips the draw and leaves the clip empty.
    if (!clips.empty())
        clip = clips[static_cast<std::size_t>(
            engine().randomRange(0, static_cast<int>(clips.size())))];
    // An empty entry that was drawn counts as no sound too. Each list brings its own flag, so a
    // warning about one does not silence the other's.
    if (!clip && !warned) {
        warned = true;
        platform::Log::warning(std::string("PuzzleTimeFX on '") + object().name() + "': no " +
                               what + " sound to play");
    }
    return clip;
}

void PuzzleTimeFX::PlayRandomSuccess() {
    PlaySound(pick(audioSuccess, "success", warnedSuccess_));
}

void PuzzleTimeFX::PlayRandomFail() {
    PlaySoundAlt(pick(audioFail, "fail", warnedFail_));
}

}  // namespace wheelwise
