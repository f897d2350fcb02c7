/*
 * Fetches the text for the key through the static Localizer call and writes it to the label found
 * in awake.
 */
#include "localization/LocText.h"

#include "localization/Localizer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIText.h"

namespace wheelwise {

void LocText::awake() {
    text = object().getComponent<platform::UIText>();
    if (!text) platform::Log::warning("LocText on '" + object().name() + "' has no text label");
}

void LocText::LocalizeText() {
    std::string value = Localizer::Localize(key, options);
    platform::Log::info("GetLocalizedValue -> " + value);
    // Without a label the value has still been fetched and logged; only the display is skipped.
    if (platform::UIText* label = text.get()) label->SetText(value);
}

WHEELWISE_REGISTER(LocText) {
    describeLocText(f);
}

}  // namespace wheelwise
