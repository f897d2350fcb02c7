/*
 * Switches the job site between running and paused, taking the clock's time scale as the deciding
 * state: PauseGame pauses when it is exactly 1 and resumes at any other value. During a hold,
 * PauseGame only notes the request in `pauseWanted_`, and HoldPause(false) carries it out.
 * ReturnHome sets the clock running again and then leaves through the home button's StartButton,
 * or directly when there is none.
 */
#include "frontend/Pause.h"

#include "frontend/StartButton.h"
#include "frontend/StateTransition.h"
#include "jobs/CollectibleSounds.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<Pause> Pause::instance;

WHEELWISE_REGISTER(Pause) {
    f.field("returnHome", &Pause::returnHome);
    f.field("playButton", &Pause::playButton);
    f.field("pauseButton", &Pause::pauseButton);
    f.field("fadeObj", &Pause::fadeObj);
    f.field("returnButton", &Pause::returnButton);
    f.field("changeVehicle", &Pause::changeVehicle);
    f.field("pauseDisplay", &Pause::pauseDisplay);
    f.field("timer", &Pause::timer);
    f.field("allowGamePause", &Pause::allowGamePause);
    f.op("PauseGame", &Pause::PauseGame);
    f.op("AllowPause", &Pause::AllowPause);
    f.op("Test", &Pause::Test);
    f.op("ReturnHome", &Pause::ReturnHome);
}

void Pause::awake() {
    instance = this;
}

void Pause::start() {
    if (platform::Object* g = engine().findWithTag("GeneralSFX")) {
        genSFX_ = g;
        genSource_ = g->getComponent<platform::AudioSource>();
        genSounds_ = g->getComponent<CollectibleSounds>();
    }
}

// Does nothing when the tagged object, either of its components or the clip is not there, so
// pausing also works without sound.
void Pause::play(int sound) {
    platform::AudioSource* src = genSource_.get();
    CollectibleSounds* table = genSounds_.get();
    if (!src || !table) return;
    if (auto clip = table->clip(static_cast<CollectibleSound>(sound))) src->play(clip);
}

void Pause::HoldPause(bool hold) {
    held_ = hold;
    if (hold || !pauseWanted_) return;
    // `held_` is already false and the request is cleared first, so the PauseGame call below
    // really pauses instead of noting the request again.
    pauseWanted_ = false;
    // PauseGame is a toggle: called with the game already stopped, it would resume it. A request
    // that finds the time scale changed is dropped.
    if (engine().clock().timeScale() == 1.0f) PauseGame();
}

void Pause::PauseGame() {
    auto& clock = engine().clock();
    // Only pausing is held back; a game that is already paused can still be resumed during a hold.
    // Several requests in one hold count as one: a second press does not cancel the first, and
    // only the first is logged.
    if (clock.timeScale() == 1.0f && held_) {
        if (!pauseWanted_) platform::Log::info("Pause: kept until the vehicle change is done");
        pauseWanted_ = true;
        return;
    }
    if (clock.timeScale() == 1.0f) {
        clock.setTimeScale(0);
        play(static_cast<int>(CollectibleSound::job_collect));
        platform::setActiveIfSet(returnHome, true);
        isGamePaused = true;
        platform::setActiveIfSet(fadeObj, true);
        platform::setActiveIfSet(playButton, true);
        platform::setActiveIfSet(returnButton, true);
        platform::setActiveIfSet(pauseDisplay, true);
        // `allowGamePause` decides only about the vehicle button here; the game pauses even when
        // it is false.
        if (allowGamePause) platform::setActiveIfSet(changeVehicle, true);
        platform::setActiveIfSet(timer, false);
        platform::setActiveIfSet(pauseButton, false);
    } else {
        isGamePaused = false;
        play(static_cast<int>(CollectibleSound::job_collectible_drop_water));
        platform::setActiveIfSet(returnHome, false);
        platform::setActiveIfSet(fadeObj, false);
        platform::setActiveIfSet(playButton, false);
        platform::setActiveIfSet(returnButton, false);
        platform::setActiveIfSet(pauseDisplay, false);
        if (allowGamePause) platform::setActiveIfSet(changeVehicle, false);
        platform::setActiveIfSet(timer, true);
        platform::setActiveIfSet(pauseButton, true);
        clock.setTimeScale(1);
    }
}

void Pause::ReturnHome(const std::string& destination) {
    engine().clock().setTimeScale(1);
    platform::Object* home = returnHome.get();
    // A missing home object and one without a StartButton both give null and take the direct way
    // out below.
    if (StartButton* button = home ? home->getComponent<StartButton>() : nullptr) {
        button->PressButton(destination);
        return;
    }
    platform::Log::warning("Pause: the home button has no StartButton; leaving at once");
    StateTransition::change(engine(), destination);
}

}  // namespace wheelwise
