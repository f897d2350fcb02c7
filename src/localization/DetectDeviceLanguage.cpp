/*
 * Chooses the starting language and hands it to the Localizer once. Each update retries until a
 * Localizer exists; chooseLanguage then prefers the stored number and falls back to the device's
 * language.
 */
#include "localization/DetectDeviceLanguage.h"

#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

std::optional<Localizer::SupportedLanguage> DetectDeviceLanguage::storedChoice(
    const platform::SettingsStore& store) {
    // A missing key returns early without a warning, since having made no choice is normal; only
    // an unusable number is logged.
    if (!store.hasKey(SaveLoad::LanguageSelected)) return std::nullopt;
    std::int32_t number = store.getInt(SaveLoad::LanguageSelected, 0);
    auto language = Localizer::languageFromNumber(number);
    if (!language)
        platform::Log::warning("Stored LanguageSelected " + std::to_string(number) +
                               " is not a language; using the device's");
    return language;
}

Localizer::SupportedLanguage DetectDeviceLanguage::deviceLanguage() {
    // Compared by English name, so the branches depend on the exact spelling languageName returns.
    std::string name = platform::Device::languageName(platform::Device::language());
    if (name == "Spanish") return Localizer::SupportedLanguage::Spanish;
    if (name == "French") return Localizer::SupportedLanguage::French;
    if (name == "Portuguese") return Localizer::SupportedLanguage::Portuguese;
    return Localizer::SupportedLanguage::English;
}

Localizer::SupportedLanguage DetectDeviceLanguage::chooseLanguage(
    const platform::SettingsStore& store) {
    if (auto stored = storedChoice(store)) return *stored;
    return deviceLanguage();
}

void DetectDeviceLanguage::update() {
    if (done_) return;
    Localizer* localizer = Localizer::instance.get();
    if (!localizer) return;
    // Set only once a Localizer is found, so earlier frames do not use up the single attempt.
    done_ = true;
    localizer->CurrentLanguage(chooseLanguage(platform::SettingsStore::inDataFolder()));
}

WHEELWISE_REGISTER(DetectDeviceLanguage) {}

}  // namespace wheelwise
