// A toy that opens a picture pop-up. Touched: the level's collect sound, then OpenPopUp():
// the vehicle stops (brake, drive slider to 0), the level's timer display hides and the
// pop-up shows; the first time, the soft-touch voice line plays. The pop-up's close control
// calls ClosePopUp(): the timer display comes back, the pop-up plays its "Exit" state and is
// hidden half a second later.
//
// Every reference may be missing: the general sound object (tag "GeneralSFX") and the voice
// object (tag "VO") are looked up at the first update and logged once when absent; a missing
// pop-up, timer, vehicle or slider skips its step. With `vSwitch` set, the vehicle in use is
// the one stopped (a level with several vehicles); else `playerVehicle` and `gearShiftSlider`.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
class UISlider;
}  // namespace platform

namespace wheelwise {

class CarController2D;
class CollectibleSounds;
class GeneralVO;
class VehicleSwitch;

class SoftTouchActor : public platform::Component {
public:
    static constexpr float kHideAfter = 0.5f;  // seconds of the pop-up's "Exit" before it hides

    platform::Ref<platform::Object> SoftTouchPopUp;  // the pop-up panel; may be empty
    platform::Ref<CarController2D> playerVehicle;    // may be empty
    platform::Ref<platform::UISlider> gearShiftSlider;
    platform::Ref<platform::Object> timer;  // the level's timer display; may be empty
    platform::Ref<VehicleSwitch> vSwitch;   // may be empty

    void OpenPopUp();
    void ClosePopUp();
    [[nodiscard]] bool voicePlayed() const noexcept { return playOnce_; }

    void start() override;
    void onTouchDown() override;

private:
    platform::Sequence hideAfterExit();
    void stopVehicle();

    platform::Ref<platform::AudioSource> genSource_, voSource_;
    platform::Ref<CollectibleSounds> genSounds_;
    platform::Ref<GeneralVO> voSounds_;
    bool playOnce_ = false;
};

}  // namespace wheelwise
