// Shows a language key's text in the plain text label on the same object (see BaseLocText).
// Without a label on its object it logs once and shows nothing.
#pragma once

#include "localization/BaseLocText.h"
#include "platform/Handle.h"

namespace platform {
class UIText;
}

namespace wheelwise {

class LocText : public BaseLocText {
public:
    platform::Ref<platform::UIText> text;  // found when the component wakes

    void LocalizeText() override;
    void awake() override;
};

}  // namespace wheelwise
