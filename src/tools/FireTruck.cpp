/*
 * Runs a hose, a ladder and a siren, each with its own on/off flag that its methods change
 * together with the objects and animations. Trigger areas are counted on entry and exit, and
 * setButton uses those events to change what the shared action button offers. The hose also writes
 * the level's currentMode, which other code can see, so hose changes must go through ManageHose or
 * TurnOffHose to keep flag and mode together.
 */
#include "tools/FireTruck.h"

#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/UISlider.h"
#include "tools/FireTruckLadder.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/SceneControllerLevel.h"

namespace wheelwise {

WHEELWISE_REGISTER(FireTruck) {
    f.field("FireHose", &FireTruck::FireHose);
    f.field("lights", &FireTruck::lights);
    f.field("ladderAnim", &FireTruck::ladderAnim);
    f.field("ladder", &FireTruck::ladder);
    f.field("sirenSFX", &FireTruck::sirenSFX);
    f.op("ManageHose", &FireTruck::ManageHose);
    f.op("TurnOffHose", &FireTruck::TurnOffHose);
    f.op("CloseLadder", &FireTruck::CloseLadder);
    f.op("TurnOffLadder", &FireTruck::TurnOffLadder);
    f.op("SirenButton", &FireTruck::SirenButton);
    f.op("ManageLadder", &FireTruck::ManageLadder);
}

namespace {
constexpr double kLadderColliderDelay = 1.0;
}

// The slider is taken once, here; one assigned to the drive controller later is not picked up.
void FireTruck::start() {
    if (auto* car = object().getComponent<CarController2D>())
        vehicleControls = car->vehicleControls;
}

void FireTruck::onDisable() {
    // The flags are tested first because TurnOffHose also sets the level's mode to Drive, which a
    // truck with its hose off has no reason to touch.
    if (isHoseActive) TurnOffHose();
    if (isLadderActive) TurnOffLadder();
    // A count left at 1 would make the next entry go from 1 to 2, and the ladder would not be
    // offered.
    inRescue_ = inEvent_ = 0;  // the areas are left without a word when the truck goes off
}

void FireTruck::setButton(bool flashLED, bool holdLED, bool ladderButton) {
    auto* car = object().getComponent<CarController2D>();
    if (ActionButton* button = car ? car->actionButton.get() : nullptr)
        button->ChangeState(ladderButton ? ActionType::ft_ladder : ActionType::ft_hose, flashLED,
                            holdLED);
}

void FireTruck::onTriggerEnter2D(platform::Collider2D& other) {
    if (other.object().compareTag("Rescue")) {
        // When body and sensor both enter, the count goes 0, 1, 2 and only the first step changes
        // the button. On the way out 2 to 1 does nothing and 1 to 0 closes the ladder.
        if (inRescue_++ == 0) setButton(true, true, true);
    } else if (other.object().compareTag("Event")) {
        ++inEvent_;
    }
}

void FireTruck::onTriggerExit2D(platform::Collider2D& other) {
    if (other.object().compareTag("Rescue")) {
        // The test above 0 ignores an exit that arrives after onDisable has cleared the counts,
        // which would otherwise go negative.
        if (inRescue_ > 0 && --inRescue_ == 0) CloseLadder();
    } else if (other.object().compareTag("Event")) {
        if (inEvent_ > 0 && --inEvent_ == 0) setButton(true, true, false);
    }
}

// --- hose ----------------------------------------------------------------------------------

void FireTruck::ManageHose() {
    if (auto* s = vehicleControls.get()) s->SetValue(0);
    if (isHoseActive) {
        TurnOffHose();
        return;
    }
    platform::setActiveIfSet(FireHose, true);
    isHoseActive = true;
    if (auto* level = SceneControllerLevel::instance.get())
        level->currentMode = ControllerMode::Hose;
}

void FireTruck::TurnOffHose() {
    platform::setActiveIfSet(FireHose, false);
    isHoseActive = false;
    if (auto* level = SceneControllerLevel::instance.get())
        level->currentMode = ControllerMode::Drive;
}

// --- ladder ----------------------------------------------------------------------------------

void FireTruck::CloseLadder() {
    setButton(true, false, false);
    if (isLadderActive) TurnOffLadder();
}

void FireTruck::TurnOffLadder() {
    if (auto* a = ladderAnim.get()) a->setTrigger("Down");
    isLadderActive = false;
}

void FireTruck::ManageLadder() {
    if (isLadderActive) {
        if (FireTruckLadder* l = ladder.get())
            if (auto* c = l->ladderCollider.get()) c->setEnabled(false);
        TurnOffLadder();
        return;
    }
    // A wait left from an earlier raise is dropped, so the delay runs from this one: up at 0 s,
    // down at 0.3 s and up at 0.6 s brings the collider on at 1.6 s, not 1.0 s.
    stopSequence("EnableLadderCollider");
    startSequence("EnableLadderCollider", EnableLadderCollider());
    if (auto* a = ladderAnim.get()) a->setTrigger("Up");
    isLadderActive = true;
}

platform::Sequence FireTruck::EnableLadderCollider() {
    co_await platform::seconds(kLadderColliderDelay);
    // Looked up after the wait, since the ladder may have gone in the meantime.
    if (FireTruckLadder* l = ladder.get())
        if (auto* c = l->ladderCollider.get()) c->setEnabled(true);
}

// --- siren ----------------------------------------------------------------------------------

void FireTruck::SirenButton() {
    // The flag alone records which way the next press goes; neither the lights nor the sound
    // object is asked.
    if (sirenEnabled) {
        if (auto* l = lights.get()) l->setTrigger("Off");
        platform::setActiveIfSet(sirenSFX, false);
        sirenEnabled = false;
    } else {
        if (auto* l = lights.get()) l->setTrigger("On");
        platform::setActiveIfSet(sirenSFX, true);
        sirenEnabled = true;
    }
}

}  // namespace wheelwise
