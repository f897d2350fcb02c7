/*
 * Runs a pop-up from touch to close. A touch plays a sound and calls OpenPopUp(), which stops the
 * vehicle, swaps the timer display for the pop-up and speaks once; ClosePopUp() swaps them back
 * and leaves the hiding to a delayed sequence. That sequence, "HidePopUp", is the state the two
 * share: each stops a pending one before going on. Both are also scene operations, so they can run
 * without a touch.
 */
#include "scenery/SoftTouchActor.h"

#include "dialogue/GeneralVO.h"
#include "jobs/CollectibleSounds.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UISlider.h"
#include "scenery/TouchRule.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(SoftTouchActor) {
    f.field("SoftTouchPopUp", &SoftTouchActor::SoftTouchPopUp);
    f.field("playerVehicle", &SoftTouchActor::playerVehicle);
    f.field("gearShiftSlider", &SoftTouchActor::gearShiftSlider);
    f.field("timer", &SoftTouchActor::timer);
    f.field("vSwitch", &SoftTouchActor::vSwitch);
    f.op("OpenPopUp", &SoftTouchActor::OpenPopUp);
    f.op("ClosePopUp", &SoftTouchActor::ClosePopUp);
}

void SoftTouchActor::start() {
    // Both parts are expected on the same tagged object; if either is missing, the touch sound is
    // skipped.
    if (platform::Object* o = engine().findWithTag("GeneralSFX")) {
        genSource_ = o->getComponent<platform::AudioSource>();
        genSounds_ = o->getComponent<CollectibleSounds>();
    }
    if (platform::Object* o = engine().findWithTag("VO")) {
        voSource_ = o->getComponent<platform::AudioSource>();
        voSounds_ = o->getComponent<GeneralVO>();
    }
    if (!genSource_ || !genSounds_)
        platform::Log::warning("SoftTouchActor on '" + object().path() +
                               "': no general sound object (\"GeneralSFX\"); touches are silent");
    if (!voSource_ || !voSounds_)
        platform::Log::warning("SoftTouchActor on '" + object().path() +
                               "': no voice object (\"VO\"); the pop-up's line is skipped");
}

void SoftTouchActor::onTouchDown() {
    if (!touchBegan(engine().input())) return;
    platform::Log::info("Touch!");
    platform::AudioSource* player = genSource_.get();
    CollectibleSounds* sounds = genSounds_.get();
    // A missing sound does not hold up the pop-up, which opens below in either case.
    if (player && sounds)
        if (platform::AudioClipRef c = sounds->clip(CollectibleSound::job_collect)) player->play(c);
    OpenPopUp();
}

void SoftTouchActor::stopVehicle() {
    CarController2D* car = playerVehicle.get();
    platform::UISlider* slider = gearShiftSlider.get();
    // A set `vSwitch` replaces both references. If it yields no vehicle, nothing is stopped: there
    // is no fall back to `playerVehicle`.
    if (VehicleSwitch* vs = vSwitch.get()) {
        const auto i = static_cast<std::size_t>(VehicleSwitch::currentVehicle);
        // The vehicle type serves as the index into the list, so the list must follow the enum's
        // order; a list of 3 covers types 0 to 2, and a higher one gives null.
        platform::Object* body = i < vs->vehicleList.size() ? vs->vehicleList[i].get() : nullptr;
        car = body ? body->getComponent<CarController2D>() : nullptr;
        slider = car ? car->vehicleControls.get() : nullptr;
    }
    // Both are needed: with either one missing, neither the brake nor the slider is touched.
    if (!car || !slider) return;
    car->brake();
    slider->SetValue(0);
}

void SoftTouchActor::OpenPopUp() {
    stopVehicle();
    if (platform::Object* popUp = SoftTouchPopUp.get()) {
        stopSequence("HidePopUp");  // opened again while closing: it stays
        platform::setActiveIfSet(timer, false);
        popUp->setActive(true);
    }
    if (playOnce_) return;
    // Marks the first opening, whether or not a line can be played: it is set before the voice
    // object is checked, so later openings do not try again.
    playOnce_ = true;
    platform::AudioSource* player = voSource_.get();
    GeneralVO* lines = voSounds_.get();
    if (!player || !lines) return;
    const auto i = static_cast<std::size_t>(GeneralVO::zv_soft_touch_01);
    // The list is filled outside this class, so it may be too short or hold an empty entry.
    if (i < lines->generalSounds.size() && lines->generalSounds[i])
        player->play(lines->generalSounds[i]);
}

void SoftTouchActor::ClosePopUp() {
    platform::Object* popUp = SoftTouchPopUp.get();
    // Returns before the timer is touched, matching OpenPopUp(), which hides the timer only when
    // there is a pop-up.
    if (!popUp) return;
    platform::setActiveIfSet(timer, true);
    if (auto* a = popUp->getComponent<platform::Animator>()) a->play("Exit");
    // A second close restarts the wait, so an earlier sequence cannot hide the pop-up partway
    // through the replayed exit.
    stopSequence("HidePopUp");
    startSequence("HidePopUp", hideAfterExit());
}

// The panel must stay active during the wait, or its exit animation would not be seen.
platform::Sequence SoftTouchActor::hideAfterExit() {
    co_await platform::seconds(kHideAfter);
    platform::setActiveIfSet(SoftTouchPopUp, false);
}

}  // namespace wheelwise
