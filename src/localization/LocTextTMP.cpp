/*
 * Writes the localized text for the key into the label found in awake, asking the current
 * Localizer instance directly.
 */
#include "localization/LocTextTMP.h"

#include "localization/Localizer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIText.h"

namespace wheelwise {

void LocTextTMP::awake() {
    text = object().getComponent<platform::UIText>();
    if (!text) platform::Log::warning("LocTextTMP on '" + object().name() + "' has no text label");
}

void LocTextTMP::LocalizeText() {
    Localizer* localizer = Localizer::instance.get();
    platform::UIText* label = text.get();
    // With either one missing, the label keeps whatever text it had, and nothing is logged.
    if (!localizer || !label) return;
    label->SetText(localizer->GetLocalizedValue(key, options));
}

WHEELWISE_REGISTER(LocTextTMP) {
    describeLocText(f);
}

}  // namespace wheelwise
