/*
 * Runs the button's current action on the matching tool component of the vehicle, and keeps icon,
 * light, sound and lock in step with it. PreformAction is the centre: it drops locked presses,
 * switches on currentState_, then starts a timed lock for the kinds that have one. ChangeState
 * swaps the kind during play. The trash lift is the longest path: one press starts a chain of
 * sequences that works the truck step by step and unlocks at the end. start has to run first, as
 * it sets the initial kind and finds the sound player.
 */
#include "vehicles/ActionButton.h"

#include <string>

#include "frontend/Pause.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "tools/Bulldozer.h"
#include "tools/CementTruck.h"
#include "tools/Crane.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruck.h"
#include "tools/HingeController2D.h"
#include "tools/TowTruck.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VFXCanvas.h"
#include "vehicles/VehicleSounds.h"

namespace wheelwise {

// A value without an entry in the name table gives "unknown", so callers can append the result
// straight to a log message.
const char* actionTypeName(ActionType t) noexcept {
    for (const auto& [name, value] : enumNames(ActionType{}))
        if (value == t) return name;
    return "unknown";
}

WHEELWISE_REGISTER(ActionButton) {
    f.field("initialState", &ActionButton::initialState);
    f.field("playerVehicle", &ActionButton::playerVehicle);
    f.field("stateIcons", &ActionButton::stateIcons);
    f.field("pauseButton", &ActionButton::pauseButton);
    f.op("PressDisplay", &ActionButton::PressDisplay);
    f.op("ClearDisplay", &ActionButton::ClearDisplay);
    f.op("FlashLED", &ActionButton::FlashLED);
    f.op("PreformAction", &ActionButton::PreformAction);
    f.op("Wash", &ActionButton::Wash);
}

namespace {

constexpr float kSwingLock = 1.5f;
constexpr float kAttachLock = 1.5f;
constexpr float kPourLock = 4.2f;

}  // namespace

float ActionButton::lockTime(ActionType t) noexcept {
    switch (t) {
        case ActionType::c_swing:
            return kSwingLock;
        case ActionType::tt_attach:
            return kAttachLock;
        case ActionType::cm_pour:
            return kPourLock;
        default:
            return 0;
    }
}

// out is written only when the result is true, so check the result before using it.
bool ActionButton::ownAction(VehicleType v, ActionType& out) noexcept {
    switch (v) {
        case VehicleType::dumptruck:
            out = ActionType::dt_dump;
            return true;
        case VehicleType::garbagetruck:
            out = ActionType::gt_crush;
            return true;
        case VehicleType::bulldozer:
            out = ActionType::bz_push;
            return true;
        case VehicleType::crane:
            out = ActionType::c_swing;
            return true;
        case VehicleType::towtruck:
            out = ActionType::tt_attach;
            return true;
        case VehicleType::cementmixer:
            out = ActionType::cm_pour;
            return true;
        case VehicleType::firetruck:
            out = ActionType::ft_hose;
            return true;
        default:
            return false;
    }
}

// Looked up at each call, so a newly assigned playerVehicle counts at once.
CarController2D* ActionButton::car() const {
    platform::Object* v = playerVehicle.get();
    return v ? v->getComponent<CarController2D>() : nullptr;
}

platform::Animator* ActionButton::animator() {
    return object().getComponent<platform::Animator>();
}

void ActionButton::showIcon(ActionType t, bool on) {
    // The icon list comes from scene data: a kind without an icon is logged and skipped.
    auto i = static_cast<std::size_t>(t);
    // A negative value becomes a huge index in the cast, so this one test covers both ends of the
    // range.
    if (i >= stateIcons.size()) {
        platform::Log::warning(std::string("ActionButton: no icon for ") + actionTypeName(t));
        return;
    }
    if (platform::Object* icon = stateIcons[i].get()) icon->setActive(on);
}

void ActionButton::start() {
    showIcon(initialState, true);
    // Both start out equal, so PrevState() gives a usable kind before the first change.
    currentState_ = prevState_ = initialState;
    // The sound player is found once here, unlike the car and the tools, which are looked up at
    // each use.
    if (CarController2D* c = car())
        if (platform::Object* sfx = c->SFXObject.get())
            vSounds_ = sfx->getComponent<VehicleSounds>();
}

void ActionButton::onDisable() {
    // The lift's steps run under the same name as the sequence that starts them, so this test
    // covers the whole lift, from the press to the release of the can.
    if (isSequenceRunning("Lift")) allowPause(true);
    lockButton_ = false;
}

void ActionButton::playAction(bool primary) {
    if (VehicleSounds* s = vSounds_.get())
        s->PlayStateSound(SoundState::vehicle_action, false, primary);
}

void ActionButton::allowPause(bool on) {
    Pause* p = pauseButton.get();
    // The pause button set in the scene comes first, the shared instance second; with neither, the
    // call does nothing.
    if (!p) p = Pause::instance.get();
    if (p) p->AllowPause(on);
}

void ActionButton::PreformAction(bool hacksOn) {
    // Washing needs no exception here, because ChangeState unlocks the button when it switches to
    // all_wash.
    if (!hacksOn && lockButton_ && currentState_ != ActionType::ft_ladder) return;
    switch (currentState_) {
        case ActionType::dt_dump:
            if (auto* bed = tool<HingeController2D>()) bed->DetermineMotor();
            playAction(false);
            break;
        case ActionType::all_wash:
            Wash(true);
            break;
        case ActionType::gt_crush:
            if (auto* gt = tool<GarbageTruck>()) gt->UseCompactor();
            break;
        case ActionType::gt_lift:
            // Pausing stays off until the last lift step, or onDisable if the lift is cut short,
            // allows it again.
            allowPause(false);
            if (auto* gt = tool<GarbageTruck>()) gt->GrabTrash();
            lockButton_ = true;
            // A forced press can arrive during a lift; without this the old lift's remaining steps
            // would run in between the new ones.
            stopSequence("Lift");
            startSequence("Lift", liftSequence());
            break;
        case ActionType::bz_push:
            playAction(false);
            if (auto* dozer = tool<Bulldozer>()) {
                if (!hacksOn) {
                    dozer->DeterminePush(false);
                } else if (!dozer->pushUp) {
                    dozer->PushUp();  // bring a lowered blade's pose back in line after a tunnel
                }
            }
            break;
        case ActionType::c_swing:
            playAction(false);
            if (auto* crane = tool<Crane>()) crane->SwingBall();
            break;
        case ActionType::tt_attach:
            playAction(false);
            if (auto* tow = tool<TowTruck>()) tow->Attach();
            break;
        case ActionType::cm_pour:
            playAction(false);
            if (auto* mixer = tool<CementTruck>()) mixer->PourCement();
            break;
        case ActionType::ft_hose:
            if (auto* ft = tool<FireTruck>()) ft->ManageHose();
            break;
        case ActionType::ft_ladder:
            playAction(false);
            if (auto* ft = tool<FireTruck>()) ft->ManageLadder();
            break;
    }
    // A pour gives 4.2 and locks for that long; a dump gives 0 and starts no lock. The lift gives
    // 0 as well, so the lock set in its case stays until the lift ends it.
    if (const float t = lockTime(currentState_); t > 0) {
        lockButton_ = true;
        startSequence(timedLock(t));  // locks overlap; the first to end unlocks
    }
}

platform::Sequence ActionButton::timedLock(float seconds) {
    co_await platform::seconds(seconds);
    lockButton_ = false;
    platform::Log::info("Button unlocked");
}

void ActionButton::Wash(bool doPlaySFX) {
    CarController2D* c = car();
    platform::Object* overlay = c ? c->vfxCanvas.get() : nullptr;
    // An overlay can only come from a car, so c is not null where its vehicleID is read.
    if (VFXCanvas* canvas = overlay ? overlay->getComponent<VFXCanvas>() : nullptr)
        canvas->Wippers(c->vehicleID);
    if (doPlaySFX)
        if (VehicleSounds* s = vSounds_.get())
            s->PlayStateSound(SoundState::vehicle_wipe, false, false);
}

// Lift of a trash can: times from the press. 0 s grab (done by the press) and brake; 1 s the
// drive stops and the arm goes up; 2 s the can opens; 3 s it is shaken out; 4 s the arm comes
// down; 5 s the can is let go and the button is free again.
platform::Sequence ActionButton::liftSequence() {
    if (CarController2D* c = car()) c->brake();
    co_await platform::seconds(1.0);
    if (CarController2D* c = car()) {
        // The second before this gives the brake physics steps to work in. Once Enabled is false,
        // the car's fixedUpdate returns at its top and neither drives nor brakes.
        c->Enabled = false;
        if (platform::Object* addOn = c->AddOnObj.get())
            if (auto* a = addOn->getComponent<platform::Animator>()) a->setTrigger("Up");
    }
    // The four steps wait side by side, and their times count from here, 1 s after the press:
    // liftStep(4, 3) acts at 5 s.
    startSequence("Lift", liftStep(1, 0));
    startSequence("Lift", liftStep(2, 1));
    startSequence("Lift", liftStep(3, 2));
    startSequence("Lift", liftStep(4, 3));
}

platform::Sequence ActionButton::liftStep(float at, int step) {
    co_await platform::seconds(at);
    runLiftStep(step);
}

void ActionButton::runLiftStep(int step) {
    // Both are looked up afresh at each step, since seconds have passed since the press and the
    // vehicle reference may be empty by now.
    CarController2D* c = car();
    GarbageTruck* gt = playerVehicle ? playerVehicle->getComponent<GarbageTruck>() : nullptr;
    switch (step) {
        case 0:
            if (gt) gt->OpenTrash();
            break;
        case 1:
            if (gt) gt->ShakeOutTrash();
            break;
        case 2:
            if (platform::Object* addOn = c ? c->AddOnObj.get() : nullptr)
                if (auto* a = addOn->getComponent<platform::Animator>()) a->setTrigger("Down");
            playAction(true);
            break;
        // Any step past 2 finishes the lift, and gives back pausing and the button even when no
        // truck is found.
        default:
            if (gt) gt->DropTrash();
            allowPause(true);
            lockButton_ = false;
            break;
    }
}

void ActionButton::ChangeState(ActionType newState, bool flashLED, bool holdLED) {
    // The old icon goes off before the new one comes on, so a change to the same kind still ends
    // with its icon showing.
    showIcon(currentState_, false);
    platform::Log::info(std::string("Getting ready to return to prev state ") +
                        actionTypeName(prevState_));
    // Must come before currentState_ is overwritten: going from bz_push to all_wash leaves bz_push
    // as the previous kind.
    prevState_ = currentState_;
    currentState_ = newState;
    showIcon(newState, true);
    if (flashLED) PressDisplay(holdLED);
    if (newState == ActionType::all_wash) lockButton_ = false;  // washing is always possible
}

void ActionButton::PressDisplay(bool holdLED) {
    if (auto* a = animator()) a->setTrigger("TurnGreen");
    if (!holdLED) {
        // A new press restarts the wait: pressed again after 2 s, the light stays on until 5 s
        // after the first press.
        stopSequence("LightTimer");
        startSequence("LightTimer", lightTimer());
    }
}

platform::Sequence ActionButton::lightTimer() {
    co_await platform::seconds(3.0);
    ClearDisplay();
}

void ActionButton::ClearDisplay() {
    if (auto* a = animator()) a->setTrigger("Pressed");
}

void ActionButton::FlashLED() {
    if (auto* a = animator()) a->setTrigger("LED_Green");
}

}  // namespace wheelwise
