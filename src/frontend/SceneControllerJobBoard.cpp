#include "frontend/SceneControllerJobBoard.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

platform::Ref<SceneControllerJobBoard> SceneControllerJobBoard::instance;

WHEELWISE_REGISTER(SceneControllerJobBoard) {
    f.op("FocusVehicle", &SceneControllerJobBoard::FocusVehicle);
    f.op("FocusJobSite", &SceneControllerJobBoard::FocusJobSite);
}

}  // namespace wheelwise
