// Reading a language file: one JSON object whose members are all strings (key -> text).
// Shared by the Localizer and the tools' key list.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wheelwise {

using LanguageTable = std::map<std::string, std::string, std::less<>>;

struct LanguageTableReader {
    // The table in `text`, or nothing (with the reason in `error`) when the text is not a JSON
    // object or not valid UTF-8. Members whose value is not a string are left out, each with
    // a warning naming the key and the file. Cost: one parse of the text.
    [[nodiscard]] static std::optional<LanguageTable> parse(std::string_view text,
                                                            std::string_view fileName,
                                                            std::string& error);
};

}  // namespace wheelwise
