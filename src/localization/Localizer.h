// The one language table of the run. The first Localizer created becomes `instance` and is
// kept across scene changes; any later one removes its own object. It loads the table of the
// current language from "Languages/<name>" (english, french, spanish, portuguese), answers
// key lookups, chooses the voice clips of that language, and calls its listeners when the
// language changes so text labels redraw.
//
// Rules:
// - Keys are case-sensitive and matched exactly, never trimmed.
// - A missing key gives (and logs) "Key: '<key>' not found!", never restyled; with no table
//   loaded at all, a lookup gives the key itself without surrounding white space.
// - A language file that is missing or not a JSON object of texts logs "Cannot find file!" and
//   the previous table stays in use. Loading reads the whole file (a few tens of KB) at once.
// - Listeners are called in the order they were added; one may add or remove listeners
//   (itself included) while being called: the change applies from the next language change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/BaseLocText.h"
#include "localization/LanguageTable.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"

namespace wheelwise {

class Localizer : public platform::Component {
public:
    enum class SupportedLanguage : std::int32_t {
        English = 1,
        French = 2,
        Spanish = 3,
        Portuguese = 4
    };
    using FormatOptions = BaseLocText::FormatOptions;
    using LanguageChangedDelegate = std::function<void()>;

    static platform::Ref<Localizer> instance;

    // The voice clips: a scene names the English clip ("Audio/Voice/<key>.ogg"); the clip of
    // another language sits beside it in the language's folder ("Audio/Voice/french/<key>.ogg")
    // and plays in its place while that language is in use (the English one where it has none).
    static constexpr std::string_view kVoiceFolder = "Audio/Voice";

    // The language loaded when the localizer starts (scene field "currentLanguage", English by
    // default and for a number outside 1..4).
    SupportedLanguage startLanguage = SupportedLanguage::English;

    // The language value for a stored or given number: 1..4, nothing otherwise.
    [[nodiscard]] static std::optional<SupportedLanguage> languageFromNumber(
        std::int64_t number) noexcept;
    // "english", "french", "spanish", "portuguese".
    [[nodiscard]] static std::string_view resourceName(SupportedLanguage language) noexcept;

    [[nodiscard]] SupportedLanguage CurrentLanguage() const noexcept { return currentLanguage_; }
    // Stores the language, loads its table, makes the next voice lines speak it, then calls
    // every listener.
    void CurrentLanguage(SupportedLanguage language);

    void LoadLocalizedData(SupportedLanguage language);
    // Loads "Languages/" + fileName ("french" finds Languages/french.json).
    void LoadLocalizedData(const std::string& fileName);

    [[nodiscard]] std::string GetLocalizedValue(std::string_view key, FormatOptions options) const;
    [[nodiscard]] std::string GetLocalizedValueForNotification(std::string_view key,
                                                               FormatOptions options) const {
        return GetLocalizedValue(key, options);
    }
    [[nodiscard]] std::string GetLocalizedValue_N(std::string_view key,
                                                  FormatOptions options) const {
        return GetLocalizedValue(key, options);
    }
    [[nodiscard]] static std::string GetStyledData(std::string_view text, FormatOptions options);

    // The lookup through `instance`; with no localizer, like one with no table.
    [[nodiscard]] static std::string Localize(std::string_view key,
                                              FormatOptions options = FormatOptions::DEFAULT);

    // Adds a listener; the returned id (never 0) removes it.
    int addLanguageChangedListener(LanguageChangedDelegate listener);
    void removeLanguageChangedListener(int id);
    [[nodiscard]] std::size_t listenerCount() const noexcept { return listeners_.size(); }

    // False while a table is being loaded and before the first load; true afterwards, also
    // after a failed load.
    [[nodiscard]] bool IsReady() const noexcept { return ready_; }
    // True once some table has been loaded.
    [[nodiscard]] bool hasTable() const noexcept { return localizedText_.has_value(); }
    [[nodiscard]] const LanguageTable* localizedText() const noexcept {
        return localizedText_ ? &*localizedText_ : nullptr;
    }

    void awake() override;
    void onDestroy() override;

private:
    struct Listener {
        int id;
        LanguageChangedDelegate call;
    };

    SupportedLanguage currentLanguage_ = SupportedLanguage::English;
    std::optional<LanguageTable> localizedText_;
    bool ready_ = false;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

WHEELWISE_ENUM_NAMES(Localizer::SupportedLanguage,
                     {"English", Localizer::SupportedLanguage::English},
                     {"French", Localizer::SupportedLanguage::French},
                     {"Spanish", Localizer::SupportedLanguage::Spanish},
                     {"Portuguese", Localizer::SupportedLanguage::Portuguese})

}  // namespace wheelwise
