// Finds the language keys that scenes and templates use: `enterText` of NewTextBoxMessage and
// `key` of the text components (LocText, LocTextTMP, BaseLocText), on components and in the
// `set` overrides of template instances. Every .json under the content folder is read,
// except the language tables themselves.
#pragma once

#include <string>
#include <vector>

namespace loc_test {

struct KeyUse {
    std::string file;   // relative to the content folder
    std::string where;  // object path and class, for the failure message
    std::string key;
};

struct ContentScan {
    std::vector<KeyUse> uses;
    std::vector<std::string> unreadable;  // files that are not JSON
};

[[nodiscard]] ContentScan scanContentKeys(const std::string& contentDir);

}  // namespace loc_test
