/*
 * Keeps one language table and turns keys into its texts. A language change runs one path: check
 * the value, store it, load the table, set the voice variant, then call the listeners, so a
 * listener that looks up a text already reads the table left by that load. The static lookup goes
 * through `instance`, which awake sets and onDestroy clears; outside that span callers get their
 * own key back.
 */
#include "localization/Localizer.h"

#include "localization/TextCase.h"
#include "platform/AudioSystem.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/TextResources.h"

namespace wheelwise {

platform::Ref<Localizer> Localizer::instance;

namespace {
constexpr std::string_view kFolder = "Languages/";

// Returns a view into the caller's text, so the callers copy it into a string. For "  ok\n", b is
// 2 and e is 3, giving two characters from index 2.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kBlank = " \t\n\r\f\v";
    std::size_t b = s.find_first_not_of(kBlank);
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(kBlank);
    return s.substr(b, e - b + 1);
}
}  // namespace

// The range check comes before the cast and relies on the enum running from 1 to 4 without gaps: 3
// gives Spanish, 0 and 5 give nothing.
std::optional<Localizer::SupportedLanguage> Localizer::languageFromNumber(
    std::int64_t number) noexcept {
    if (number < 1 || number > 4) return std::nullopt;
    return static_cast<SupportedLanguage>(number);
}

std::string_view Localizer::resourceName(SupportedLanguage language) noexcept {
    switch (language) {
        case SupportedLanguage::English:
            return "english";
        case SupportedLanguage::French:
            return "french";
        case SupportedLanguage::Spanish:
            return "spanish";
        case SupportedLanguage::Portuguese:
            return "portuguese";
    }
    return "english";
}

void Localizer::awake() {
    // A later localizer leaves before it touches `instance` or loads anything, so the kept one's
    // table and listeners stay as they are.
    if (Localizer* other = instance.get(); other && other != this) {
        engine().destroy(&object());
        return;
    }
    instance = this;
    object().dontDestroyOnLoad();
    // A scene may give any number; the run still needs a table.
    CurrentLanguage(languageFromNumber(static_cast<std::int64_t>(startLanguage))
                        .value_or(SupportedLanguage::English));
}

void Localizer::onDestroy() {
    // The check matters for a duplicate: its own removal must not clear the reference to the
    // localizer that was kept.
    if (instance.get() == this) instance.reset();
}

void Localizer::CurrentLanguage(SupportedLanguage language) {
    // The value becomes part of a file path: only the four known languages get that far.
    if (!languageFromNumber(static_cast<std::int64_t>(language))) {
        // The number is logged rather than a name, because resourceName answers "english" for a
        // value it does not know.
        platform::Log::warning("Localizer: unknown language " +
                               std::to_string(static_cast<int>(language)) + "; kept " +
                               std::string(resourceName(currentLanguage_)));
        return;
    }
    currentLanguage_ = language;
    LoadLocalizedData(language);
    // resourceName also serves as the variant name for French, Spanish and Portuguese, so changing
    // one of those names moves both the table path and the voice folder.
    if (auto* audio = engine().module<platform::AudioSystem>())
        audio->setVariant(std::string(kVoiceFolder), language == SupportedLanguage::English
                                                         ? std::string()
                                                         : std::string(resourceName(language)));
    // A copy: a listener may add or remove listeners while being called.
    std::vector<Listener> calling = listeners_;
    // An empty std::function would throw when called, so it is skipped.
    for (auto& l : calling)
        if (l.call) l.call();
}

void Localizer::LoadLocalizedData(SupportedLanguage language) {
    LoadLocalizedData(std::string(resourceName(language)));
}

void Localizer::LoadLocalizedData(const std::string& fileName) {
    ready_ = false;
    std::string path = std::string(kFolder) + fileName;
    std::optional<std::string> text =
        platform::TextResources::load(engine().config().contentDir, path);
    std::optional<LanguageTable> table;
    // Parsing fills a local table, so a failure leaves localizedText_ alone. A bad file logs the
    // parser's reason and then the general line below; a missing one logs just the general line.
    if (text) {
        std::string error;
        table = LanguageTableReader::parse(*text, path, error);
        if (!table) platform::Log::error("Language file " + path + " cannot be read: " + error);
    }
    if (table) {
        // The table is replaced whole: a key the new language lacks is reported as missing, not
        // answered in the old language.
        localizedText_ = std::move(table);
        platform::Log::info("Data loaded, dictionary contains: " +
                            std::to_string(localizedText_->size()) + " entries");
    } else {
        platform::Log::error("Cannot find file!");
    }
    ready_ = true;
}

std::string Localizer::GetLocalizedValue(std::string_view key, FormatOptions options) const {
    if (!localizedText_) return std::string(trimmed(key));
    // Styling applies to found texts alone; the bare key above and the message below ignore
    // `options`.
    if (auto it = localizedText_->find(key); it != localizedText_->end())
        return GetStyledData(it->second, options);
    std::string missing = "Key: '" + std::string(key) + "' not found!";
    platform::Log::warning(missing);
    return missing;
}

std::string Localizer::GetStyledData(std::string_view text, FormatOptions options) {
    switch (options) {
        case FormatOptions::ALL_UPPER_CASE:
            return toUpperUtf8(text);
        case FormatOptions::ALL_LOWER_CASE:
            return toLowerUtf8(text);
        case FormatOptions::DEFAULT:
            break;
    }
    return std::string(text);
}

std::string Localizer::Localize(std::string_view key, FormatOptions options) {
    if (const Localizer* l = instance.get()) return l->GetLocalizedValue(key, options);
    return std::string(trimmed(key));
}

int Localizer::addLanguageChangedListener(LanguageChangedDelegate listener) {
    // Ids count up and are not reused, so an old id cannot remove a newer listener: after 1 is
    // removed, the next one added still gets 2.
    int id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Localizer::removeLanguageChangedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

WHEELWISE_REGISTER(Localizer) {
    // The scene's "currentLanguage" fills startLanguage, not currentLanguage_. Setting the field
    // loads nothing by itself; awake checks the number and does the load.
    f.field("currentLanguage", &Localizer::startLanguage);
    f.op("LoadLocalizedData",
         static_cast<void (Localizer::*)(const std::string&)>(&Localizer::LoadLocalizedData));
}

}  // namespace wheelwise
