#include "dialogue/AudioCueController.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<AudioCueController> AudioCueController::instance;

void AudioCueController::awake() {
    instance = this;
}

void AudioCueController::onEnable() {
    // Switching the object off ends the countdown; the quiet time left goes on from here.
    if (cueTimer_ > 0 && !isSequenceRunning("CueCountdown"))
        startSequence("CueCountdown", countdown());
}

void AudioCueController::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void AudioCueController::PlayAudioCue(const CueArray& cueArray, bool forcePlay) {
    // Entries whose object is gone (or that the scene left empty) cannot be spoken; pick among
    // the others so a half-filled array still gives every live remark the same chance.
    std::vector<NewTextBoxMessage*> live;
    live.reserve(cueArray.size());
    for (const auto& cue : cueArray)
        if (NewTextBoxMessage* m = cue.get()) live.push_back(m);
    if (live.empty()) {
        platform::Log::warning("Audio Cue Array is empty!!");
        return;
    }
    if (cueTimer_ > 0 && !forcePlay) return;

    int pick = engine().randomRange(0, static_cast<int>(live.size()));
    live[static_cast<std::size_t>(pick)]->StartTextBox();

    // One deadline for all remarks: a new remark moves it back to the full quiet time, and a
    // single countdown runs it down, so two remarks never count down twice as fast.
    cueTimer_ = maxCueTimer;
    if (!isSequenceRunning("CueCountdown")) startSequence("CueCountdown", countdown());
}

platform::Sequence AudioCueController::countdown() {
    while (cueTimer_ > 0) {
        co_await platform::endOfFrame();
        cueTimer_ -= engine().clock().deltaTime();
    }
}

WHEELWISE_REGISTER(AudioCueController) {
    f.field("speedCues", &AudioCueController::speedCues);
    f.field("jumpCues", &AudioCueController::jumpCues);
    f.field("dirtScreenCues", &AudioCueController::dirtScreenCues);
    f.field("vehicleStaticCues", &AudioCueController::vehicleStaticCues);
    f.field("snowCues", &AudioCueController::snowCues);
    f.field("rainCues", &AudioCueController::rainCues);
    f.field("rainCuesHeli", &AudioCueController::rainCuesHeli);
    f.field("cowDumpTruckCues", &AudioCueController::cowDumpTruckCues);
    f.field("cowHelicopterCues", &AudioCueController::cowHelicopterCues);
    f.field("cakeCues", &AudioCueController::cakeCues);
    f.field("blockCues", &AudioCueController::blockCues);
}

}  // namespace wheelwise
