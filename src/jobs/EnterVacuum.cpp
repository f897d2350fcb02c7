/*
 * Takes the vehicle in use through a tunnel whose two ends are each one of these components,
 * linked by otherSide. Entering one end locks the vehicle: its controls, dragging and pausing go
 * off, and the other end is marked with waitForVehicle. An entry at the marked end starts a timed
 * release instead, which gives the controls back and clears the mark on both ends. At each end
 * activateOK_ keeps one arrival from being handled twice.
 */
#include "jobs/EnterVacuum.h"

#include <cmath>
#include <sstream>

#include "frontend/Pause.h"
#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "tools/Crane.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruck.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "tools/HingeController2D.h"
#include "tools/WreckingBall.h"
#include "vehicles/CarController2D.h"
#include "vehicles/DragRigidbody2D.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(EnterVacuum) {
    f.field("otherSide", &EnterVacuum::otherSide);
    f.field("dragger", &EnterVacuum::dragger);
    f.field("isLeft", &EnterVacuum::isLeft);
    f.field("tunnelCanvas", &EnterVacuum::tunnelCanvas);
    f.field("pauseButton", &EnterVacuum::pauseButton);
    f.field("suction", &EnterVacuum::suction);
    f.field("waitForVehicle", &EnterVacuum::waitForVehicle);
}

namespace {

void setInteractable(platform::Selectable* control, bool on) {
    if (control) control->SetInteractable(on);
}

HelicopterPickUp* pickUpOf(const CarController2D& v) {
    Helicopter* heli = v.object().getComponent<Helicopter>();
    return heli ? heli->hPickUp.get() : nullptr;
}

}  // namespace

float EnterVacuum::releaseWait(float horizontalSpeed, bool helicopter) noexcept {
    // The absolute value makes travel to the left and to the right count alike, and a speed of
    // exactly kSlowSpeed still gets the long wait.
    if (std::abs(horizontalSpeed) <= kSlowSpeed || helicopter) return kLongWait;
    return kShortWait;
}

void EnterVacuum::start() {
    vSwitch_ = engine().findObjectOfType<VehicleSwitch>();
}

CarController2D* EnterVacuum::vehicleInUse(CarController2D* entering) const {
    // The switch's current vehicle wins over the one that entered. The entering vehicle, and after
    // it the last one remembered, serve only when there is no switch, the index is outside its
    // list, or that entry has no drive controller.
    if (VehicleSwitch* s = vSwitch_.get()) {
        const auto index = static_cast<std::size_t>(VehicleSwitch::currentVehicle);
        platform::Object* body =
            index < s->vehicleList.size() ? s->vehicleList[index].get() : nullptr;
        if (CarController2D* v = body ? body->getComponent<CarController2D>() : nullptr) return v;
    }
    return entering ? entering : vehicle_.get();
}

void EnterVacuum::onTriggerEnter2D(platform::Collider2D& other) {
    CarController2D* entering = other.object().getComponent<CarController2D>();
    if (entering) vehicleSeen_ = true;
    // Once a vehicle has been seen, a body without a drive controller can get through here too;
    // vehicleInUse then supplies the vehicle.
    if (vehicleSeen_ && activateOK_) {
        CarController2D* v = vehicleInUse(entering);
        // Returning before activateOK_ is cleared leaves this end ready for the next entry.
        if (!v) return;
        vehicle_ = v;
        platform::Log::info("Triggered by " + other.object().name());
        // Cleared before the work starts, so that further colliders entering do not lock or
        // release again. A vehicle leaving the trigger sets it back.
        activateOK_ = false;
        if (waitForVehicle) {
            // Drops a release that is still counting down, so that only the newest wait runs to
            // its end.
            stopSequence("UnlockStart");
            startSequence("UnlockStart", UnlockStart());
        } else {
            LockVehicle(*v);
        }
    } else if (Collectible* c = componentOnBody<Collectible>(other)) {
        // Each entry flips the flag: from its initial true, the first entry turns tapping off and
        // the next one, at either end, turns it on again.
        c->tapOk = !c->tapOk;
    }
}

void EnterVacuum::onTriggerExit2D(platform::Collider2D& other) {
    if (other.object().getComponent<CarController2D>()) activateOK_ = true;
}

void EnterVacuum::allowPause(bool on) {
    // The wired button comes first; the shared instance stands in when none is set.
    Pause* p = pauseButton.get();
    if (!p) p = Pause::instance.get();
    if (p) p->AllowPause(on);
}

void EnterVacuum::LockVehicle(CarController2D& v) {
    platform::UISlider* slider = v.vehicleControls.get();
    // Set before the slider is disabled below, so it rests at the extreme for this side while the
    // player cannot move it.
    if (slider) slider->SetValue(isLeft ? slider->minValue : slider->maxValue);
    if (auto* bed = v.object().getComponent<HingeController2D>(); bed && bed->isOpen)
        bed->DetermineMotor();
    GarbageTruck* gt = v.object().getComponent<GarbageTruck>();
    // Only the first matching branch runs; a garbage truck whose bin is not set goes on to the
    // later tests.
    if (gt && gt->bin) {
        gt->DropTrash();
    } else if (FireTruck* ft = v.object().getComponent<FireTruck>()) {
        ft->TurnOffHose();
    } else if (v.isHelicopter) {
        if (HelicopterPickUp* hook = pickUpOf(v)) hook->lockDrop = true;
        setInteractable(v.vehicleControlsVert.get(), false);
    }
    setInteractable(slider, false);
    setInteractable(v.actionButtonControls.get(), false);
    platform::setActiveIfSet(v.tapControls, false);
    platform::setActiveIfSet(v.secondarySFXObj, false);
    platform::setActiveIfSet(v.tunnelHitbox, true);
    if (DragRigidbody2D* d = dragger.get()) d->disableDrag = true;
    if (EnterVacuum* exit = otherSide.get()) {
        // Makes the next entry at the other end a release. Without the mark, that end would lock
        // the vehicle a second time.
        exit->waitForVehicle = true;
    } else {
        platform::Log::warning("EnterVacuum " + object().path() + ": no other end to come out of");
    }
    allowPause(false);
    v.inTunnel = true;
    if (platform::AudioSource* sound = suction.get()) sound->play();
    if (tunnelCanvas) {
        stopSequence("FadeCanvas");
        startSequence("FadeCanvas", FadeCanvas());
    }
}

platform::Sequence EnterVacuum::FadeCanvas() {
    co_await platform::seconds(isLeft ? kFadeInLeft : kFadeInRight);
    platform::Object* canvas = tunnelCanvas.get();
    if (auto* a = canvas ? canvas->getComponent<platform::Animator>() : nullptr)
        a->setTrigger("FadeIn");
    co_await platform::seconds(kFadeOutAfter);
    // Looked up again because the canvas may have gone during the wait.
    canvas = tunnelCanvas.get();
    if (auto* a = canvas ? canvas->getComponent<platform::Animator>() : nullptr)
        a->setTrigger("FadeOut");
}

platform::Sequence EnterVacuum::UnlockStart() {
    CarController2D* v = vehicle_.get();
    if (!v) co_return;
    platform::Rigidbody2D* rb = v->body();
    // The speed is read once, before the wait, so later changes do not alter it. A vehicle without
    // a body counts as speed 0.
    waitToUnlock_ = releaseWait(rb ? rb->velocity().x : 0, v->isHelicopter);
    std::ostringstream line;
    line << "Wait time set to " << waitToUnlock_;
    platform::Log::info(line.str());
    co_await platform::seconds(waitToUnlock_);
    UnlockVehicle();
}

void EnterVacuum::UnlockVehicle() {
    CarController2D* v = vehicle_.get();
    if (!v) return;
    setInteractable(v->vehicleControls.get(), true);
    setInteractable(v->actionButtonControls.get(), true);
    platform::setActiveIfSet(v->tapControls, true);
    if (v->isHelicopter) {
        if (HelicopterPickUp* hook = pickUpOf(*v)) hook->lockDrop = false;
        setInteractable(v->vehicleControlsVert.get(), true);
    } else if (Crane* crane = v->object().getComponent<Crane>()) {
        if (WreckingBall* ball = crane->wBall.get()) ball->touchOK = true;
    }
    platform::setActiveIfSet(v->tunnelHitbox, false);
    // Both ends become plain entrances again, so whichever is entered next starts a new lock.
    waitForVehicle = false;
    EnterVacuum* entrance = otherSide.get();
    if (entrance) entrance->waitForVehicle = false;
    if (DragRigidbody2D* d = dragger.get()) d->disableDrag = false;
    platform::setActiveIfSet(v->secondarySFXObj, true);
    // For a fire truck the entrance opens again only after kFireTruckEntry seconds; for other
    // vehicles it opens at once. This end is not opened here: its own flag returns when a vehicle
    // leaves its trigger.
    if (v->vehicleID == VehicleType::firetruck) {
        stopSequence("EntryOK");
        startSequence("EntryOK", EntryOK());
    } else if (entrance) {
        entrance->activateOK_ = true;
    }
    v->inTunnel = false;
    allowPause(true);
}

platform::Sequence EnterVacuum::EntryOK() {
    co_await platform::seconds(kFireTruckEntry);
    platform::Log::info("Reset entry");
    // The other end is looked up after the wait, so one that has gone by then is skipped.
    if (EnterVacuum* entrance = otherSide.get()) entrance->activateOK_ = true;
}

}  // namespace wheelwise
