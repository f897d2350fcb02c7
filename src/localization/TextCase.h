// Upper- and lower-casing of UTF-8 text for the letters of the game's four languages (ASCII,
// Latin-1 and Latin Extended-A: é/É, ç/Ç, ñ/Ñ, ã/Ã, œ/Œ, ÿ/Ÿ ...). Other characters, and bytes
// that are not valid UTF-8, pass through unchanged. Cost: one pass over the text.
#pragma once

#include <string>
#include <string_view>

namespace wheelwise {

[[nodiscard]] std::string toUpperUtf8(std::string_view text);
[[nodiscard]] std::string toLowerUtf8(std::string_view text);

}  // namespace wheelwise
