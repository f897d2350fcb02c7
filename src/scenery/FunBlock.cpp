/*
 * Passes a fresh touch on to the shared AudioCueController as an unforced block cue; without a
 * controller the touch does nothing.
 */
#include "scenery/FunBlock.h"

#include "dialogue/AudioCueController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "scenery/TouchRule.h"

namespace wheelwise {

WHEELWISE_REGISTER(FunBlock) {}

void FunBlock::onTouchDown() {
    if (!touchBegan(engine().input())) return;
    if (AudioCueController* cues = AudioCueController::instance.get())
        cues->PlayAudioCue(cues->blockCues, false);
}

}  // namespace wheelwise
