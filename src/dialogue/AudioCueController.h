// Random remarks for recurring moments of a job site (driving fast, jumping, a dirty screen,
// standing still, weather, animals, props). One per job site scene; `instance` is the live one
// (empty when the scene has none — callers test it). After a remark plays, unforced remarks
// stay quiet for maxCueTimer seconds of game time.
#pragma once

#include <vector>

#include "dialogue/NewTextBoxMessage.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class AudioCueController : public platform::Component {
public:
    using CueArray = std::vector<platform::Ref<NewTextBoxMessage>>;

    static platform::Ref<AudioCueController> instance;

    CueArray speedCues;          // fast driving outside a tunnel
    CueArray jumpCues;           // both wheels off the ground, falling fast
    CueArray dirtScreenCues;     // mud or water on the screen (played forced)
    CueArray vehicleStaticCues;  // standing still for a while
    CueArray snowCues;
    CueArray rainCues;
    CueArray rainCuesHeli;  // kept for scenes that set it; nothing plays it
    CueArray cowDumpTruckCues;
    CueArray cowHelicopterCues;
    CueArray cakeCues;
    CueArray blockCues;

    static constexpr float maxCueTimer = 15.0f;  // seconds of quiet after a remark

    // Starts one message picked at random from the array, unless a remark played less than
    // maxCueTimer seconds ago and forcePlay is off. Every remark that plays (forced or not)
    // restarts the quiet time at maxCueTimer. An empty array logs a warning and does nothing;
    // empty entries are skipped. The message still goes through its box's priority rule.
    void PlayAudioCue(const CueArray& cueArray, bool forcePlay);

    // Seconds left before an unforced remark may play (0 when it may).
    [[nodiscard]] float cueTimer() const noexcept { return cueTimer_; }

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    platform::Sequence countdown();

    float cueTimer_ = 0;
};

}  // namespace wheelwise
