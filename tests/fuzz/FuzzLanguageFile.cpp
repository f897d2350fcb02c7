// A language file: read as the Localizer reads Languages/<name>.json, then every text is
// used as the labels use it: upper- and lower-cased, split into rich-text spans, and laid
// out in the game's font (wrapped, and as rich text).
#include "FuzzEngine.h"
#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "localization/LanguageTable.h"
#include "localization/Localizer.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"

namespace wheelwise {

int fuzzLanguageFile(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<LanguageTable> table = LanguageTableReader::parse(
        {reinterpret_cast<const char*>(data), size}, "Languages/fuzz.json", error);
    fuzzRequire(table || !error.empty(), "a refused language file without a reason");
    if (!table) return 0;
    platform::Renderer& renderer = FuzzEngine::overGameContent().renderer();
    for (const auto& [key, text] : *table) {
        (void)Localizer::GetStyledData(text, Localizer::FormatOptions::ALL_UPPER_CASE);
        (void)Localizer::GetStyledData(text, Localizer::FormatOptions::ALL_LOWER_CASE);
        (void)platform::parseRichText(text, 32);
        (void)platform::stripRichText(text);
        (void)renderer.measureText(text, 32, false, false, true, 400);
        (void)renderer.measureText(key, 20, true, true, false, 0);
    }
    return 0;
}

}  // namespace wheelwise
