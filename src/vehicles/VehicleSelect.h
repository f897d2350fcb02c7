// The vehicle chooser of the job board. Arriving from a level that left the marker
// (DoAllowVehicleSelect) the chooser shows; otherwise it is hidden and the site panel has the
// focus. A vehicle button (SetVehicleAndGo) saves the choice, plays the chooser's exit and,
// 1 s later, hides it and hands the focus to the sites.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class VehicleSelect : public platform::Component {
public:
    platform::Ref<platform::Object> vehicleSelectCanvas;  // the chooser panel, with an Animator
    platform::Ref<platform::AudioSource> whereVO;         // spoken when a vehicle is chosen

    // A vehicle button: vID is the vehicle index (0 dump truck ... 7 fire truck).
    void SetVehicleAndGo(int vID);
    // The panel's animation event: its animator is switched off.
    void AnimationFinished();

    void onEnable() override;
    void start() override;

private:
    void panelAnimator(bool on);
    platform::Sequence closeChooser();
};

}  // namespace wheelwise
