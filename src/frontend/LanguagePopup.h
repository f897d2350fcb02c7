// The language panel of the parents' page: four toggles, one per language, of which the one
// in use is on. Choosing another language switches the game to it at once (every text redraws,
// the next voice line speaks it) and stores its number under "LanguageSelected", which later
// starts of the game use. Choosing the language already in use changes and stores nothing;
// a toggle cannot be switched off by tapping it again (one language is always chosen).
#pragma once

#include "localization/Localizer.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIToggle;
}

namespace wheelwise {

class LanguagePopup : public platform::Component {
public:
    platform::Ref<platform::UIToggle> enToggle, frToggle, espToggle, porToggle;
    int language = 0;  // a Localizer::SupportedLanguage number, 0 before the first update

    void OnEnglishSelected(bool isOn) { choose(Localizer::SupportedLanguage::English, isOn); }
    void OnFrenchSelected(bool isOn) { choose(Localizer::SupportedLanguage::French, isOn); }
    void OnSpanishSelected(bool isOn) { choose(Localizer::SupportedLanguage::Spanish, isOn); }
    void OnPortugueseSelected(bool isOn) { choose(Localizer::SupportedLanguage::Portuguese, isOn); }

    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void choose(Localizer::SupportedLanguage chosen, bool isOn);
    void takeCurrent();
    void showChosen();
    [[nodiscard]] platform::UIToggle* toggleOf(int number) const;
};

}  // namespace wheelwise
