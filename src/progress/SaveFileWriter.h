// Writes the progress list as the save file: the MS-NRBF stream a .NET binary formatter
// writes for a List<Game>, byte for byte. Ids: the list 1, the library 2, the array 3, then
// each distinct Game record in slot order; the inline Profile and site records of each Game
// take the following ids, negated, as the formatter numbers values written inline.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "progress/Game.h"
#include "progress/SaveFileContent.h"

namespace wheelwise {

class SaveFileWriter {
public:
    // The library every progress class is stored under.
    static constexpr std::string_view kLibraryName =
        "JobSiteGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The list as it stands after its slots were added one by one: the array as long as
    // the list's capacity then (0, or 4 doubled as often as needed), _version the number of
    // additions. A record in several slots is written once; a null slot is a null.
    [[nodiscard]] static std::vector<std::uint8_t> write(
        std::span<const std::shared_ptr<Game>> slots);

    // Exactly these values: slots 0..sameAsFirst-1 hold the record, the rest up to count are
    // null. Nothing when content.problem() says it cannot be stored.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> write(
        const SaveFileContent& content);

    // A list's capacity after count additions.
    [[nodiscard]] static std::int32_t capacityFor(std::int32_t count) noexcept;
};

}  // namespace wheelwise
