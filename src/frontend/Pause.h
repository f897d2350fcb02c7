// The job site's pause: the pause button, the pause panel, and whether pausing (and changing
// vehicle) is allowed right now.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class CollectibleSounds;

class Pause : public platform::Component {
public:
    static platform::Ref<Pause> instance;

    platform::Ref<platform::Object> returnHome, playButton, pauseButton, fadeObj, returnButton,
        changeVehicle, pauseDisplay, timer;
    bool isGamePaused = false;
    // While false the vehicle-change button stays hidden and vehicles cannot be changed.
    bool allowGamePause = true;

    // Running ⇄ paused (time scale 1 ⇄ 0) with the panel shown or hidden. While the pause is
    // held, a pause asked for is kept instead and made when the hold ends.
    void PauseGame();
    void AllowPause(bool doAllow) { allowGamePause = doAllow; }
    // Held while something on screen must play out in game time with nothing over it (the
    // vehicle change behind its fade): a pause then would stop it under a dark screen that
    // takes every touch. Ending the hold makes the pause that was asked for meanwhile.
    void HoldPause(bool hold);
    [[nodiscard]] bool pauseHeld() const noexcept { return held_; }
    [[nodiscard]] bool pauseWaiting() const noexcept { return pauseWanted_; }
    void Test() {}
    // The panel's home button: the game runs again (the click-sound wait is in game time) and
    // the StartButton on `returnHome` leaves for `destination` after its click.
    void ReturnHome(const std::string& destination);

    void awake() override;
    void start() override;

private:
    void play(int sound);
    bool held_ = false;
    bool pauseWanted_ = false;
    platform::Ref<platform::Object> genSFX_;
    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
};

}  // namespace wheelwise
