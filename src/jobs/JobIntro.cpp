/*
 * Runs the popup in two steps: the sequence showPopup waits, shows the canvas and sets acceptTap_,
 * then update turns the next press into the Exit trigger and clears the flag. Leaving the trigger
 * area stops the sequence by name, so a popup still waiting does not appear.
 */
#include "jobs/JobIntro.h"

#include "dialogue/UIHintVolume.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(JobIntro) {
    f.field("tutorialCanvas", &JobIntro::tutorialCanvas);
    f.field("vehicleMovement", &JobIntro::vehicleMovement);
    f.field("actionButton", &JobIntro::actionButton);
    f.field("vehicle", &JobIntro::vehicle);
    f.field("makeUnskippable", &JobIntro::makeUnskippable);
}

void JobIntro::start() {
    startSequence("ShowPopup", showPopup());
}

void JobIntro::showControls(bool on) {
    if (auto* o = vehicleMovement.get()) o->setActive(on);
    if (auto* o = actionButton.get()) o->setActive(on);
    if (auto* car = vehicle.get())
        if (auto* tap = car->tapControls.get()) tap->setActive(on);
}

platform::Sequence JobIntro::showPopup() {
    co_await platform::seconds(28.0);
    if (platform::Object* canvas = tutorialCanvas.get()) {
        canvas->setActive(true);
        acceptTap_ = true;
    }
    if (makeUnskippable) showControls(false);
}

void JobIntro::update() {
    if (!acceptTap_ || !engine().input().pointerDown()) return;
    if (platform::Object* canvas = tutorialCanvas.get())
        if (auto* anim = canvas->getComponent<platform::Animator>()) anim->setTrigger("Exit");
    // Cleared so that later presses do not send Exit again.
    acceptTap_ = false;
    if (makeUnskippable) showControls(true);
}

// Any collider that leaves counts, not just the vehicle's. The name passed to stopSequence must
// match the one used in start.
void JobIntro::onTriggerExit2D(platform::Collider2D&) {
    platform::Log::info("Close text?");
    if (auto* hint = object().getComponent<UIHintVolume>()) {
        hint->nextLine.reset();
        hint->CloseTextBoxCheck();
    }
    stopSequence("ShowPopup");
}

}  // namespace wheelwise
