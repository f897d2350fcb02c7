/*
 * Switches the credits panel off, then returns the focus through the title scene's controller.
 */
#include "frontend/Credits.h"

#include "frontend/SceneControllerTitle.h"
#include "platform/ComponentRegistry.h"
#include "platform/Object.h"

namespace wheelwise {

WHEELWISE_REGISTER(Credits) {
    f.op("EndCredits", &Credits::EndCredits);
}

void Credits::EndCredits() {
    object().setActive(false);
    // With no title controller present, the panel just closes.
    if (SceneControllerTitle* title = SceneControllerTitle::instance.get())
        title->FocusParentsPage();
}

}  // namespace wheelwise
