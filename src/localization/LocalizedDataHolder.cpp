/*
 * Loads the English language file on first demand and keeps its table and key list in static
 * members for later calls.
 */
#include "localization/LocalizedDataHolder.h"

#include "localization/Localizer.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace wheelwise {

LanguageTable LocalizedDataHolder::localizedText;
std::vector<std::string> LocalizedDataHolder::_keys;

const std::vector<std::string>& LocalizedDataHolder::GetKeys(const std::string& contentDir) {
    // Only a non-empty result counts as loaded, so after a failed load the next call tries the
    // file again.
    if (!_keys.empty() || !localizedText.empty()) return _keys;
    std::string path =
        "Languages/" + std::string(Localizer::resourceName(Localizer::SupportedLanguage::English));
    std::optional<std::string> text = platform::TextResources::load(contentDir, path);
    if (!text) {
        platform::Log::error("Cannot find file!");
        return _keys;
    }
    std::string error;
    std::optional<LanguageTable> table = LanguageTableReader::parse(*text, path, error);
    if (!table) {
        platform::Log::error("Language file " + path + " cannot be read: " + error);
        return _keys;
    }
    localizedText = std::move(*table);
    // The table is an ordered map, so the keys come out sorted.
    for (const auto& [key, value] : localizedText) _keys.push_back(key);
    return _keys;
}

// Clearing both members is what forces GetKeys to reload; if that load fails, the old keys are
// gone and the list is empty.
const std::vector<std::string>& LocalizedDataHolder::Refresh(const std::string& contentDir) {
    localizedText.clear();
    _keys.clear();
    return GetKeys(contentDir);
}

}  // namespace wheelwise
