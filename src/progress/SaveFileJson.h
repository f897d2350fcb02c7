// The save file's values as JSON, for people: {"count", "sameAsFirst", "userA"} with userA
// the 41 profile fields in stored order (sites as {"dt","h","ft","bz"}), or null. The text
// written is laid out one field per line, sites on one line each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/SaveFileContent.h"

namespace wheelwise {

struct SaveFileJsonRead {
    std::optional<SaveFileContent> content;
    std::string error;  // one line; set when content is empty
};

class SaveFileJson {
public:
    [[nodiscard]] static std::string write(const SaveFileContent& content);

    // Strict: exactly these members, each once, whole numbers within 32 bits, true/false for
    // the stars, and values that can be stored (SaveFileContent::problem()).
    [[nodiscard]] static SaveFileJsonRead read(std::string_view text);
};

}  // namespace wheelwise
