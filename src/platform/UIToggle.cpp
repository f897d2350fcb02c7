/*
 * Keeps isOn and the visibility of its graphic in step: clicks and submit go through Toggle and
 * SetIsOn to setIsOnWithoutNotify.
 */
#include "UIToggle.h"

namespace platform {

WHEELWISE_REGISTER(UIToggle) {
    describeSelectable(f);
    f.field("isOn", &UIToggle::isOn);
    f.field("graphic", &UIToggle::graphic);
    f.field("onValueChanged", &UIToggle::onValueChanged);
    f.op("SetIsOn", &UIToggle::SetIsOn);
    f.op("Toggle", &UIToggle::Toggle);
}

// Applies the stored isOn to the graphic without an event, since nothing was switched.
void UIToggle::onEnable() {
    setIsOnWithoutNotify(isOn);
}
void UIToggle::start() {
    setIsOnWithoutNotify(isOn);
}

void UIToggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    if (UIGraphic* g = graphic.get()) g->setEnabled(on);
}

void UIToggle::SetIsOn(bool on) {
    // Compared before isOn is overwritten; setting the same value refreshes the graphic but sends
    // no event.
    const bool changed = on != isOn;
    setIsOnWithoutNotify(on);
    if (changed) onValueChanged.invoke(isOn);
}

void UIToggle::pointerUp(Vec2 screen, bool over) {
    const bool wasPressed = isPressed();
    Selectable::pointerUp(screen, over);
    if (wasPressed && over && isInteractable()) Toggle();
}

void UIToggle::submit() {
    if (isInteractable()) Toggle();
}

}  // namespace platform
