/*
 * Turns a press released over the control, or a submit, into a single onClick, with Click as the
 * shared gate for interactability.
 */
#include "UIButton.h"

namespace platform {

WHEELWISE_REGISTER(UIButton) {
    describeSelectable(f);
    f.field("onClick", &UIButton::onClick);
    f.op("Click", &UIButton::Click);
}

void UIButton::Click() {
    if (isInteractable()) onClick.invoke();
}

void UIButton::pointerUp(Vec2 screen, bool over) {
    // Read before the base call, which handles the release itself.
    const bool wasPressed = isPressed();
    Selectable::pointerUp(screen, over);
    if (wasPressed && over) Click();
}

}  // namespace platform
