/*
 * Decides on arrival whether the chooser or the job sites come first, then carries a choice into
 * the progress record. The marker object found by tag is the only input to that first decision. A
 * choice is saved before any panel work, so it holds even when the panel is missing. The panel's
 * animator is switched off between animations and has to be on again before a trigger is set.
 */
#include "vehicles/VehicleSelect.h"

#include <string>

#include "frontend/SceneControllerJobBoard.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "vehicles/DoAllowVehicleSelect.h"

namespace wheelwise {

WHEELWISE_REGISTER(VehicleSelect) {
    f.field("vehicleSelectCanvas", &VehicleSelect::vehicleSelectCanvas);
    f.field("whereVO", &VehicleSelect::whereVO);
    f.op("SetVehicleAndGo", &VehicleSelect::SetVehicleAndGo);
    f.op("AnimationFinished", &VehicleSelect::AnimationFinished);
}

void VehicleSelect::panelAnimator(bool on) {
    platform::Object* panel = vehicleSelectCanvas.get();
    if (!panel) return;
    if (auto* anim = panel->getComponent<platform::Animator>()) anim->setEnabled(on);
}

void VehicleSelect::onEnable() {
    panelAnimator(true);
}

void VehicleSelect::start() {
    SceneControllerJobBoard* board = SceneControllerJobBoard::instance.get();
    if (platform::Object* marker = engine().findWithTag(DoAllowVehicleSelect::kTag)) {
        // The marker is used up here, so a later arrival opens the chooser only if a new one has
        // been left.
        engine().destroy(marker);
        if (board) board->FocusVehicle();
        return;
    }
    if (platform::Object* panel = vehicleSelectCanvas.get()) panel->setActive(false);
    if (board) board->FocusJobSite();
}

void VehicleSelect::SetVehicleAndGo(int vID) {
    // A button's number outside the kinds would start every level on a missing vehicle.
    if (vID < 0 || vID > 7) {
        platform::Log::warning("VehicleSelect: no vehicle " + std::to_string(vID));
        return;
    }
    if (Game::current) Game::current->userA.currentVehicle = vID;
    SaveLoad::Save();
    platform::Object* panel = vehicleSelectCanvas.get();
    if (!panel) return;
    // AnimationFinished may have switched the animator off after an earlier animation; the Exit
    // trigger needs it running.
    panelAnimator(true);
    if (auto* anim = panel->getComponent<platform::Animator>()) anim->setTrigger("Exit");
    startSequence("Close", closeChooser());
    if (platform::AudioSource* vo = whereVO.get()) vo->play();
}

platform::Sequence VehicleSelect::closeChooser() {
    co_await platform::seconds(1.0);
    // Panel and board are looked up again after the wait, since either may have gone during that
    // second.
    if (platform::Object* panel = vehicleSelectCanvas.get()) panel->setActive(false);
    if (SceneControllerJobBoard* board = SceneControllerJobBoard::instance.get())
        board->FocusJobSite();
}

void VehicleSelect::AnimationFinished() {
    panelAnimator(false);
}

}  // namespace wheelwise
