/*
 * Plays voice lines from a table by index, each cutting off the one before on the same player.
 */
#include "dialogue/GeneralVO.h"

#include "dialogue/ClipTable.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace wheelwise {

void GeneralVO::PlayStateSound(int toPlay) {
    platform::AudioSource* player = voPlayer.get();
    if (!player) return;
    // Looked up before the player is stopped, so a bad index leaves the current line speaking.
    platform::AudioClipRef clip = clipAt(generalSounds, toPlay, "GeneralVO");
    if (!clip) return;
    player->stop();
    player->play(clip);
    currentSound = clip;
}

void GeneralVO::PlayJobClear() {
    // The + 1 offsets the exclusive upper bound: the range 2 to 4 draws 2 or 3.
    PlayStateSound(engine().randomRange(static_cast<int>(zv_job_clear_01),
                                        static_cast<int>(zv_job_clear_02) + 1));
}

WHEELWISE_REGISTER(GeneralVO) {
    f.field("voPlayer", &GeneralVO::voPlayer);
    f.field("generalSounds", &GeneralVO::generalSounds);
    f.op("PlayStateSound", &GeneralVO::PlayStateSound);
    f.op("PlayJobClear", &GeneralVO::PlayJobClear);
}

}  // namespace wheelwise
