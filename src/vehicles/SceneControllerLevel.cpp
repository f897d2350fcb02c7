/*
 * Gathers a level's vehicle controls in one component and publishes it through a static reference.
 * awake() sets that reference and makes sure saved games are in memory before the level goes on to
 * save. The controls themselves are only registered as fields here.
 */
#include "vehicles/SceneControllerLevel.h"

#include "platform/ComponentRegistry.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

// Shared by the whole program and empty until the first controller wakes.
platform::Ref<SceneControllerLevel> SceneControllerLevel::instance;

WHEELWISE_REGISTER(SceneControllerLevel) {
    f.field("objectModeIndicator", &SceneControllerLevel::objectModeIndicator);
    f.field("sliderDumpTruck", &SceneControllerLevel::sliderDumpTruck);
    f.field("buttonDumpTruck", &SceneControllerLevel::buttonDumpTruck);
    f.field("sliderGarbageTruck", &SceneControllerLevel::sliderGarbageTruck);
    f.field("buttonGarbageTruck", &SceneControllerLevel::buttonGarbageTruck);
    f.field("sliderBulldozer", &SceneControllerLevel::sliderBulldozer);
    f.field("buttonBulldozer", &SceneControllerLevel::buttonBulldozer);
    f.field("sliderHelicopter", &SceneControllerLevel::sliderHelicopter);
    f.field("sliderHelicopterVertical", &SceneControllerLevel::sliderHelicopterVertical);
    f.field("buttonHelicopter", &SceneControllerLevel::buttonHelicopter);
    f.field("sliderFireTruck", &SceneControllerLevel::sliderFireTruck);
    f.field("buttonFireTruck", &SceneControllerLevel::buttonFireTruck);
    f.field("buttonSecondaryFireTruck", &SceneControllerLevel::buttonSecondaryFireTruck);
    f.field("gameObjectFireTruckHosePivot", &SceneControllerLevel::gameObjectFireTruckHosePivot);
    f.field("gameObjectFireTruckHose", &SceneControllerLevel::gameObjectFireTruckHose);
    f.field("currentVehicle", &SceneControllerLevel::currentVehicle);
    f.field("currentMode", &SceneControllerLevel::currentMode);
}

// Each controller that wakes takes over the instance, so the latest one wins. The load runs only
// while the list of saved games is empty: entering another level with games already in memory
// keeps them as they are instead of reading the file again.
void SceneControllerLevel::awake() {
    instance = this;
    // The level saves the vehicle at its start (and each job): without the file read first,
    // that would be a blank record over the player's progress.
    if (SaveLoad::savedGames.empty()) SaveLoad::Load();
}

}  // namespace wheelwise
