/*
 * awake asks once whether the scene exists, keeps the answer in `locked_` and sets the control and
 * the padlock from it.
 */
#include "frontend/LevelButtonLock.h"

#include "frontend/StateTransition.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Selectable.h"

namespace wheelwise {

WHEELWISE_REGISTER(LevelButtonLock) {
    f.field("sceneName", &LevelButtonLock::sceneName);
    f.field("button", &LevelButtonLock::button);
    f.field("lockedLook", &LevelButtonLock::lockedLook);
}

void LevelButtonLock::awake() {
    locked_ = !StateTransition::sceneExists(engine(), sceneName);
    if (locked_)
        platform::Log::info("Level '" + sceneName + "' is not there yet: its button is locked");
    platform::Selectable* control = button.get();
    if (!control) control = object().getComponent<platform::Selectable>();
    // The control is only ever switched off here; an existing level does not enable one that was
    // already disabled.
    if (control && locked_) control->SetInteractable(false);
    // Set both ways, whatever state the look had before.
    if (platform::Object* look = lockedLook.get()) look->setActive(locked_);
}

}  // namespace wheelwise
