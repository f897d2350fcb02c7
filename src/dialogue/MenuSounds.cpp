/*
 * Plays menu clips by index through clipAt, which does the bounds checks and their logging.
 */
#include "dialogue/MenuSounds.h"

#include "dialogue/ClipTable.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

void MenuSounds::PlaySound(int playIndex) {
    platform::AudioSource* player = soundPlayer.get();
    if (!player) {
        // The flag limits this warning to one per component, whereas a bad index is logged on
        // every call.
        if (!warnedNoPlayer_)
            platform::Log::warning("MenuSounds on '" + object().name() + "' has no sound player");
        warnedNoPlayer_ = true;
        return;
    }
    if (platform::AudioClipRef clip = clipAt(menuSounds, playIndex, "MenuSounds"))
        player->play(clip);
}

WHEELWISE_REGISTER(MenuSounds) {
    f.field("soundPlayer", &MenuSounds::soundPlayer);
    f.field("menuSounds", &MenuSounds::menuSounds);
    f.op("PlaySound", &MenuSounds::PlaySound);
}

}  // namespace wheelwise
