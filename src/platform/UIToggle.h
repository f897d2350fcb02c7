// An on/off control: a click (or Enter while focused) flips isOn; the `graphic` (a check
// mark) is shown only while on; onValueChanged(isOn) follows every change.
#pragma once

#include "Event.h"
#include "Handle.h"
#include "Selectable.h"

namespace platform {

class UIToggle : public Selectable {
public:
    bool isOn = false;
    Ref<UIGraphic> graphic;
    Event onValueChanged;

    void SetIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void Toggle() { SetIsOn(!isOn); }

    void pointerUp(Vec2 screen, bool over) override;
    void submit() override;

protected:
    void onEnable() override;
    void start() override;
};

}  // namespace platform
