// A button: onClick runs when the pointer is pressed on it and released over it, or when
// it has the focus and Enter / the gamepad's A is pressed. A press that slides off before
// release does not click. Not interactable: no clicks at all.
#pragma once

#include "Event.h"
#include "Selectable.h"

namespace platform {

class UIButton : public Selectable {
public:
    Event onClick;

    // Clicks as the player would (only while interactable).
    void Click();

    void pointerUp(Vec2 screen, bool over) override;
    void submit() override { Click(); }
};

}  // namespace platform
