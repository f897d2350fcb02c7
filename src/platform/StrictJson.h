// JSON from outside the game (a download), read strictly and within bounds: at most
// `maxBytes`, nested at most `maxDepth` arrays and objects deep (checked before parsing, so a
// megabyte of '[' costs one pass and nothing more), no comments, no trailing commas, valid
// UTF-8. Whatever fails gives nothing and a reason; nothing throws.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class StrictJson {
public:
    [[nodiscard]] static std::optional<nlohmann::json> parse(std::string_view text,
                                                             std::size_t maxBytes, int maxDepth,
                                                             std::string& error);
    // The deepest nesting of arrays and objects outside strings, counted up to `limit` + 1.
    [[nodiscard]] static int nestingDepth(std::string_view text, int limit);
};

}  // namespace platform
