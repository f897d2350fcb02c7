/*
 * onEnable arms the one-shot `run` flag, and update adds up time until the delay is reached,
 * selects the control and disarms itself.
 */
#include "frontend/FocusHandler.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Selectable.h"

namespace wheelwise {

WHEELWISE_REGISTER(FocusHandler) {
    f.field("focusTarget", &FocusHandler::focusTarget);
    f.field("timeDelay", &FocusHandler::timeDelay);
}

void FocusHandler::onEnable() {
    if (focusTarget.get()) run = true;
}

void FocusHandler::update() {
    if (!run) return;
    timeElapsed += engine().clock().fixedDeltaTime();
    if (timeElapsed < timeDelay) return;
    // Looked up again, as the target may be gone by now; `run` is cleared either way.
    if (platform::Selectable* target = focusTarget.get()) target->Select();
    run = false;
}

}  // namespace wheelwise
