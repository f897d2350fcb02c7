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

    // Running ⇄ paused (time scale 1 ⇄ 0) with the panel shown or hidden.
    void PauseGame();
    void AllowPause(bool doAllow) { allowGamePause = doAllow; }
    void Test() {}
    // The panel's home button: the game runs again (the click-sound wait is in game time) and
    // the StartButton on `returnHome` leaves for `destination` after its click.
    void ReturnHome(const std::string& destination);

    void awake() override;
    void start() override;

private:
    void play(int sound);
    platform::Ref<platform::Object> genSFX_;
    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
};

}  // namespace wheelwise
