/*
 * Turns the text of a language file into a key-to-text map, rejecting a bad document as a whole
 * but dropping bad members one by one.
 */
#include "localization/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace wheelwise {

std::optional<LanguageTable> LanguageTableReader::parse(std::string_view text,
                                                        std::string_view fileName,
                                                        std::string& error) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON (or not UTF-8)";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object of texts";
        return std::nullopt;
    }
    LanguageTable table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            platform::Log::warning("Language file " + std::string(fileName) + ": the value of '" +
                                   it.key() + "' is not a text; left out");
            continue;
        }
        // The parsed object holds each key once, so emplace never meets a duplicate.
        table.emplace(it.key(), it.value().get<std::string>());
    }
    return table;
}

}  // namespace wheelwise
