// Reads a save file: an MS-NRBF stream whose root is a List<Game>, from any library and
// with any _version, with an array at least _size long whose slot 0 holds the record (a
// reference or the record inline) and whose other slots may hold anything.
//
// Fixed schema: the root must be that list class, slot 0 a "Game" with its "Game+Profile"
// and the sixteen site records, every member present once with its stored type. Anything
// else is an error value with a reason. Values come back as stored; the game's own limits
// are applied by SaveLoad when it loads them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "progress/SaveFileContent.h"

namespace wheelwise {

struct SaveFileRead {
    std::optional<SaveFileContent> content;
    std::string error;  // set when content is empty

    explicit operator bool() const noexcept { return content.has_value(); }
};

class SaveFileReader {
public:
    [[nodiscard]] static SaveFileRead read(std::span<const std::uint8_t> bytes);
};

}  // namespace wheelwise
