/*
 * Keeps the four toggles, the `language` number and the Localizer in step. The numbers 1 to 4
 * serve as toggle number, SupportedLanguage value and stored setting alike, so toggleOf has to
 * agree with that enum. The player's taps come in through choose; the code's own changes go out
 * through showChosen, which sets the toggles without notifying and so does not call back into
 * choose.
 */
#include "frontend/LanguagePopup.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Operation.h"
#include "platform/SettingsStore.h"
#include "platform/UIToggle.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

WHEELWISE_REGISTER(LanguagePopup) {
    f.field("enToggle", &LanguagePopup::enToggle);
    f.field("frToggle", &LanguagePopup::frToggle);
    f.field("espToggle", &LanguagePopup::espToggle);
    f.field("porToggle", &LanguagePopup::porToggle);
    f.op("OnEnglishSelected", &LanguagePopup::OnEnglishSelected);
    f.op("OnFrenchSelected", &LanguagePopup::OnFrenchSelected);
    f.op("OnSpanishSelected", &LanguagePopup::OnSpanishSelected);
    f.op("OnPortugueseSelected", &LanguagePopup::OnPortugueseSelected);
}

platform::UIToggle* LanguagePopup::toggleOf(int number) const {
    switch (number) {
        case 1:
            return enToggle.get();
        case 2:
            return frToggle.get();
        case 3:
            return espToggle.get();
        case 4:
            return porToggle.get();
        default:
            return nullptr;
    }
}

void LanguagePopup::onEnable() {
    // The listeners hold a Ref instead of `this`, so a call that comes after the popup is gone
    // returns without touching it.
    platform::Ref<LanguagePopup> self(this);
    for (int n = 1; n <= 4; ++n) {
        platform::UIToggle* t = toggleOf(n);
        if (!t) continue;
        t->onValueChanged.addListener([self, n](const platform::OperationArg& arg) {
            LanguagePopup* p = self.get();
            if (!p) return;
            const bool on = arg.b;
            p->choose(static_cast<Localizer::SupportedLanguage>(n), on);
        });
    }
    // Opened again after the first time: show the language in use now.
    if (language != 0) takeCurrent();
}

void LanguagePopup::onDisable() {
    // Pairs with onEnable, which would otherwise add another set of listeners at every opening. It
    // clears the toggles' whole lists, including listeners added elsewhere.
    for (int n = 1; n <= 4; ++n)
        if (platform::UIToggle* t = toggleOf(n)) t->onValueChanged.removeAllListeners();
}

void LanguagePopup::start() {
    takeCurrent();
}

void LanguagePopup::takeCurrent() {
    if (Localizer* l = Localizer::instance.get())
        language = static_cast<int>(l->CurrentLanguage());
    else
        language = static_cast<int>(Localizer::SupportedLanguage::English);
    showChosen();
}

void LanguagePopup::showChosen() {
    for (int n = 1; n <= 4; ++n)
        if (platform::UIToggle* t = toggleOf(n)) t->setIsOnWithoutNotify(n == language);
}

void LanguagePopup::choose(Localizer::SupportedLanguage chosen, bool isOn) {
    const int number = static_cast<int>(chosen);
    if (!isOn) {
        // Tapping the chosen language again leaves it chosen.
        if (number == language) showChosen();
        return;
    }
    // Also ends the second call when one tap arrives through both a listener and a registered
    // operation.
    if (number == language) return;
    // Must come before showChosen, which compares against it: going from 1 to 2 turns toggle 2 on
    // and toggle 1 off.
    language = number;
    showChosen();
    if (Localizer* l = Localizer::instance.get())
        l->CurrentLanguage(chosen);
    else
        platform::Log::warning("LanguagePopup: no Localizer; the choice is only stored");
    platform::SettingsStore::inDataFolder().setInt(SaveLoad::LanguageSelected, number);
}

}  // namespace wheelwise
