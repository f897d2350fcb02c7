#include "vehicles/SceneControllerLevel.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

platform::Ref<SceneControllerLevel> SceneControllerLevel::instance;

WHEELWISE_REGISTER(SceneControllerLevel) { f.field("currentMode", &SceneControllerLevel::currentMode); }

}  // namespace wheelwise
