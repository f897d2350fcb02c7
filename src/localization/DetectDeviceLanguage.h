// Picks the language when the game starts (a component of the first scene): the language the
// player chose on the parents' page, stored under "LanguageSelected" in the settings store,
// or, when nothing usable is stored, the device's language: Spanish, French or Portuguese,
// anything else English. The device's language is never stored; only the parents' page
// stores a choice.
//
// It acts once, at its first frame update that finds a Localizer (it waits for one).
#pragma once

#include <optional>

#include "localization/Localizer.h"
#include "platform/Component.h"

namespace platform {
class SettingsStore;
}

namespace wheelwise {

class DetectDeviceLanguage : public platform::Component {
public:
    // The stored choice, if the store holds a number 1..4 under "LanguageSelected". Any other
    // number is ignored (and logged): it would become part of a file path.
    [[nodiscard]] static std::optional<Localizer::SupportedLanguage> storedChoice(
        const platform::SettingsStore& store);
    // The device language by its English name: Spanish, French, Portuguese, else English.
    [[nodiscard]] static Localizer::SupportedLanguage deviceLanguage();
    // The stored choice, else the device's language.
    [[nodiscard]] static Localizer::SupportedLanguage chooseLanguage(
        const platform::SettingsStore& store);

    void update() override;

private:
    bool done_ = false;
};

}  // namespace wheelwise
