#include "vehicles/VehicleSwitch.h"

#include <string>

#include "frontend/Pause.h"
#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UISlider.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "tools/Bulldozer.h"
#include "tools/FireTruck.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/ActionButton.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/CarController2D.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/SceneControllerLevel.h"
#include "vehicles/VFXCanvas.h"

namespace wheelwise {

VehicleType VehicleSwitch::currentVehicle = VehicleType::dumptruck;

WHEELWISE_REGISTER(VehicleSwitch) {
    f.field("fp", &VehicleSwitch::fp);
    f.field("helicopterArrow", &VehicleSwitch::helicopterArrow);
    f.field("vehicleList", &VehicleSwitch::vehicleList);
    f.field("vehicleCompleteList", &VehicleSwitch::vehicleCompleteList);
    f.field("cameraFocus", &VehicleSwitch::cameraFocus);
    f.field("jobSites", &VehicleSwitch::jobSites);
    f.field("dtCollect", &VehicleSwitch::dtCollect);
    f.field("gtCollect", &VehicleSwitch::gtCollect);
    f.field("bdCollect", &VehicleSwitch::bdCollect);
    f.field("crCollect", &VehicleSwitch::crCollect);
    f.field("ttCollect", &VehicleSwitch::ttCollect);
    f.field("ftCollect", &VehicleSwitch::ftCollect);
    f.field("cmCollect", &VehicleSwitch::cmCollect);
    f.field("heCollect", &VehicleSwitch::heCollect);
    f.field("fadeCanvas", &VehicleSwitch::fadeCanvas);
    f.field("cameraTrack", &VehicleSwitch::cameraTrack);
    f.field("pauseGame", &VehicleSwitch::pauseGame);
    f.field("helicopterSpecial", &VehicleSwitch::helicopterSpecial);
    f.op("ChangeVehicleAtStart", &VehicleSwitch::ChangeVehicleAtStart);
    f.op("SwitchToVehicle", &VehicleSwitch::SwitchToVehicle);
}

namespace {

constexpr double kFadeSeconds = 1.5;
constexpr double kFadeOutLimit = 1.0;  // seconds the fade may take to clear

void setSlider(const platform::Ref<platform::UISlider>& s, float v) {
    if (platform::UISlider* slider = s.get()) slider->SetValue(v);
}

// Sets whose objects are switched on at the start of a level; the crane, tow truck and cement
// mixer sets stay as the scene has them until a switch during play.
bool switchedOnAtStart(int index) {
    return index == 0 || index == 1 || index == 2 || index == 6 || index == 7;
}

}  // namespace

// The flag is static and the job-complete sequence that clears it may have been cut short by
// leaving the level: a new level always starts with taps allowed.
void VehicleSwitch::awake() {
    BackVehicle::disableTap = false;
}

// --- look-ups ---------------------------------------------------------------------------------

platform::Object* VehicleSwitch::listEntry(const std::vector<platform::Ref<platform::Object>>& list,
                                           int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

platform::Object* VehicleSwitch::body(int index) const {
    return listEntry(vehicleList, index);
}

platform::Object* VehicleSwitch::root(int index) const {
    platform::Object* b = body(index);
    if (!b) return nullptr;
    return b->parent() ? b->parent() : b;
}

CarController2D* VehicleSwitch::controller(int index) const {
    platform::Object* b = body(index);
    return b ? b->getComponent<CarController2D>() : nullptr;
}

VehicleType VehicleSwitch::kind(int index) const {
    if (CarController2D* car = controller(index)) return car->vehicleID;
    return static_cast<VehicleType>(index);
}

int VehicleSwitch::firstVehicle() const {
    for (int i = 0; i < static_cast<int>(vehicleList.size()); ++i)
        if (body(i)) return i;
    return -1;
}

std::vector<platform::Ref<platform::Object>>* VehicleSwitch::collectSet(int index) {
    switch (index) {
        case 0:
            return &dtCollect;
        case 1:
            return &gtCollect;
        case 2:
            return &bdCollect;
        case 3:
            return &crCollect;
        case 4:
            return &ttCollect;
        case 5:
            return &cmCollect;
        case 6:
            return &heCollect;
        case 7:
            return &ftCollect;
        default:
            return nullptr;
    }
}

// --- pieces of a switch -------------------------------------------------------------------------

void VehicleSwitch::stopVehicle(int index) {
    CarController2D* car = controller(index);
    if (!car) return;
    setSlider(car->vehicleControls, 0);
    if (kind(index) == VehicleType::helicopter) setSlider(car->vehicleControlsVert, 0);
}

void VehicleSwitch::raiseBlade(int index) {
    if (kind(index) != VehicleType::bulldozer) return;
    platform::Object* r = root(index);
    Bulldozer* dozer = r ? r->getComponentInChildren<Bulldozer>(true) : nullptr;
    if (!dozer) return;
    // A blade left lowered is raised properly (its work areas go too).
    if (!dozer->pushUp) dozer->PushDown();
    dozer->pushUp = true;
}

void VehicleSwitch::showHelicopterSpecial(bool on) {
    platform::setActiveIfSet(helicopterSpecial, on);
}

void VehicleSwitch::saveChoice(int index) {
    if (Game::current) Game::current->userA.currentVehicle = index;
    platform::Log::info("Saved vehicle id " + std::to_string(index));
    SaveLoad::Save();
}

void VehicleSwitch::switchOn(int index) {
    if (platform::Object* b = body(index)) b->setActive(true);
    if (platform::Object* r = root(index)) r->setActive(true);
    if (platform::Object* extra = listEntry(vehicleCompleteList, index)) extra->setActive(true);
    if (FollowPlayer* track = cameraTrack.get()) track->player = listEntry(cameraFocus, index);
    // The drive controller publishes itself when switched on; a vehicle already on (or one
    // without a controller) is published here, so the sites always compare with it.
    currentVehicle = kind(index);
}

void VehicleSwitch::refreshSites() {
    for (auto& site : jobSites)
        if (JobSite* s = site.get()) s->RefreshList(true);
}

void VehicleSwitch::switchOnSet(int index) {
    auto* list = collectSet(index);
    if (!list) return;
    for (auto& entry : *list) {
        platform::Object* o = entry.get();
        if (!o) continue;
        o->setActive(true);
        if (auto* col = o->getComponent<Collectible>()) col->ResetPosition();
    }
}

// --- level start ------------------------------------------------------------------------------

void VehicleSwitch::ChangeVehicleAtStart(int vehicle) {
    platform::Log::info("Change at start");
    int index = vehicle;
    if (!body(index)) {
        index = firstVehicle();
        if (index < 0) {
            platform::Log::error("VehicleSwitch: the level holds no vehicle");
            return;
        }
        platform::Log::warning("VehicleSwitch: the level has no vehicle " +
                               std::to_string(vehicle) + "; starting with vehicle " +
                               std::to_string(index));
    }
    newvID_ = index;
    platform::Log::info("id is " + std::to_string(newvID_));
    raiseBlade(newvID_);
    if (SceneControllerLevel* level = SceneControllerLevel::instance.get())
        level->currentVehicle = kind(newvID_);
    saveChoice(newvID_);
    switchOn(newvID_);
    if (FollowPlayer* f = fp.get()) f->SetPlayer();
    if (kind(newvID_) == VehicleType::helicopter) showHelicopterSpecial(true);
    refreshSites();
    if (switchedOnAtStart(newvID_)) switchOnSet(newvID_);
}

// --- during play ------------------------------------------------------------------------------

void VehicleSwitch::SwitchToVehicle(int vehicle) {
    platform::Log::info("Switching vehicle=" + std::to_string(vehicle));
    ChangeVehicle(vehicle, false);
}

void VehicleSwitch::ChangeVehicle(int vehicle, bool outsidePauseMenu) {
    platform::setActiveIfSet(helicopterArrow, false);
    Pause* pause = pauseGame.get();
    if (pause && !pause->allowGamePause) return;
    const int from = static_cast<int>(currentVehicle);
    stopVehicle(from);
    // The vehicle in use, a swap under way or a vehicle the level lacks: nothing more. The
    // swap's own choice is kept, so a request during the fade cannot redirect it.
    if (vehicle == from || doOnce_) return;
    if (!body(vehicle)) {
        platform::Log::warning("VehicleSwitch: the level has no vehicle " +
                               std::to_string(vehicle));
        return;
    }
    vID_ = from;
    newvID_ = vehicle;
    if (SceneControllerLevel* level = SceneControllerLevel::instance.get())
        level->currentVehicle = kind(newvID_);
    if (pause) {
        // From a tap in the level this pauses and at once resumes; from the pause menu it
        // resumes. Either way the game runs during the fade, which waits in game time.
        if (outsidePauseMenu) pause->PauseGame();
        pause->PauseGame();
    } else {
        platform::Log::warning(
            "VehicleSwitch: no pauseGame; the swap runs only while the game runs");
    }
    platform::setActiveIfSet(fadeCanvas, true);
    doOnce_ = true;
    // Whatever is pressed during the fade (the back key, the pause button by keyboard), the
    // game must come out of it playable: a pause now would hold the swap under a dark screen
    // that takes every touch. It is kept, and made once the fade has cleared.
    if (pause) {
        pause->HoldPause(true);
        holdingPause_ = true;
    }
    // A swap still waiting for its fade to clear has done its work; its wait ends here, so it
    // cannot let go of this swap's hold.
    stopSequence("Swap");
    startSequence("Swap", swapAfterFade());
}

platform::Sequence VehicleSwitch::swapAfterFade() {
    co_await platform::seconds(kFadeSeconds);
    SwapVehicle();
    SwapCollectibles();
    if (platform::Object* fade = fadeCanvas.get())
        if (auto* anim = fade->getComponent<platform::Animator>()) anim->setTrigger("Out");
    doOnce_ = false;
    // The fade switches itself off once light again; a fade that never does lets go anyway.
    double waited = 0;
    while (waited < kFadeOutLimit) {
        platform::Object* fade = fadeCanvas.get();
        if (!fade || !fade->activeInHierarchy()) break;
        co_await platform::nextFrame();
        waited += engine().clock().unscaledDeltaTime();
    }
    releasePause();
}

void VehicleSwitch::releasePause() {
    if (!holdingPause_) return;
    holdingPause_ = false;
    if (Pause* pause = pauseGame.get()) pause->HoldPause(false);
}

void VehicleSwitch::onDisable() {
    // The swap's sequence ends with this object: the pause must not stay held.
    releasePause();
}

void VehicleSwitch::SwapVehicle() {
    if (CarController2D* old = controller(vID_)) {
        setSlider(old->vehicleControls, 0);
        if (ActionButton* button = old->actionButton.get()) button->Wash(false);
        // The wipe cannot play out: the vehicle goes off in this same step, and an overlay left
        // on would be back on the screen with it. Leaving a vehicle leaves its screen clean.
        for (const platform::Ref<platform::Object>& o :
             {old->vfxCanvas, old->mudCanvas, old->waterCanvas})
            if (VFXCanvas* overlay = o ? o->getComponent<VFXCanvas>() : nullptr)
                overlay->resetAnim();
    }
    platform::Object* oldRoot = root(vID_);
    if (kind(vID_) == VehicleType::helicopter) {
        if (CarController2D* old = controller(vID_)) setSlider(old->vehicleControlsVert, 0);
        Helicopter* heli = oldRoot ? oldRoot->getComponentInChildren<Helicopter>(true) : nullptr;
        HelicopterPickUp* hook = heli ? heli->hPickUp.get() : nullptr;
        if (!hook && oldRoot) hook = oldRoot->getComponentInChildren<HelicopterPickUp>(true);
        if (hook) hook->Drop();
        showHelicopterSpecial(false);
    } else if (FireTruck* truck =
                   oldRoot ? oldRoot->getComponentInChildren<FireTruck>(true) : nullptr) {
        if (truck->sirenEnabled) truck->SirenButton();
    }
    if (oldRoot) oldRoot->setActive(false);
    if (platform::Object* extra = listEntry(vehicleCompleteList, vID_)) extra->setActive(false);

    raiseBlade(newvID_);
    if (kind(newvID_) == VehicleType::helicopter) showHelicopterSpecial(true);
    saveChoice(newvID_);
    switchOn(newvID_);
    refreshSites();
}

void VehicleSwitch::SwapCollectibles() {
    if (auto* old = collectSet(vID_))
        for (auto& entry : *old)
            if (platform::Object* o = entry.get()) o->setActive(false);
    switchOnSet(newvID_);
}

}  // namespace wheelwise
