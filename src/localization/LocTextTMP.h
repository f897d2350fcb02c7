// Shows a language key's text in the rich-text label on the same object (see BaseLocText);
// the text's markup is kept. Does nothing while no Localizer exists, or without a label.
#pragma once

#include "localization/BaseLocText.h"
#include "platform/Handle.h"

namespace platform {
class UIText;
}

namespace wheelwise {

class LocTextTMP : public BaseLocText {
public:
    platform::Ref<platform::UIText> text;  // found when the component wakes

    void LocalizeText() override;
    void awake() override;
};

}  // namespace wheelwise
