/*
 * Ties a text component to the Localizer: enabling subscribes it and starts a wait for the first
 * draw, and disabling unsubscribes it.
 */
#include "localization/BaseLocText.h"

#include "localization/Localizer.h"

namespace wheelwise {

void BaseLocText::onEnable() {
    if (Localizer* l = Localizer::instance.get()) {
        // The callback holds a Ref, not a bare pointer, so a language change after this component
        // is gone does nothing.
        platform::Ref<BaseLocText> self = this;
        listener_ = l->addLanguageChangedListener([self] {
            if (BaseLocText* t = self.get()) t->LocalizeText();
        });
    }
    startSequence("LocalizeWhenReady", drawWhenReady());
}

void BaseLocText::onDisable() {
    if (Localizer* l = Localizer::instance.get(); l && listener_ != 0)
        l->removeLanguageChangedListener(listener_);
    listener_ = 0;
}

platform::Sequence BaseLocText::drawWhenReady() {
    while (!Localizer::instance) co_await platform::nextFrame();
    while (Localizer::instance && !Localizer::instance->IsReady()) co_await platform::nextFrame();
    LocalizeText();
}

}  // namespace wheelwise
