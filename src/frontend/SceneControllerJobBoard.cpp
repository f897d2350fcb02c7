#include "frontend/SceneControllerJobBoard.h"

#include "platform/ComponentRegistry.h"
#include "platform/Selectable.h"
#include "platform/UIButton.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

platform::Ref<SceneControllerJobBoard> SceneControllerJobBoard::instance;

WHEELWISE_REGISTER(SceneControllerJobBoard) {
    f.field("buttonVehicle", &SceneControllerJobBoard::buttonVehicle);
    f.field("buttonJobSite", &SceneControllerJobBoard::buttonJobSite);
    f.field("vehicleSelection", &SceneControllerJobBoard::vehicleSelection);
    f.field("buttonBackVehicles", &SceneControllerJobBoard::buttonBackVehicles);
    f.field("buttonBackJobs", &SceneControllerJobBoard::buttonBackJobs);
    f.op("BackToVehicles", &SceneControllerJobBoard::BackToVehicles);
    f.op("FocusVehicle", &SceneControllerJobBoard::FocusVehicle);
    f.op("FocusJobSite", &SceneControllerJobBoard::FocusJobSite);
}

void SceneControllerJobBoard::awake() {
    instance = this;
    // The title's start button reads the file; a run that starts here has not, and the star
    // display and the vehicle chooser would otherwise save a blank record over the player's.
    if (SaveLoad::savedGames.empty()) SaveLoad::Load();
}

void SceneControllerJobBoard::BackToVehicles() {
    if (platform::Object* panel = vehicleSelection.get()) panel->setActive(true);
    FocusVehicle();
}

void SceneControllerJobBoard::FocusVehicle() {
    if (platform::Selectable* s = buttonVehicle.get()) s->Select();
}

void SceneControllerJobBoard::FocusJobSite() {
    if (platform::Selectable* s = buttonJobSite.get()) s->Select();
}

}  // namespace wheelwise
