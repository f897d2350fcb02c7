// Rich-text markup of labels: <b>bold</b>, <i>italic</i> (<B>, <I> too),
// <color=#rrggbb>...</color> (also #rrggbbaa, #rgb and the names red, green, blue, yellow, orange,
// white, black, grey), <size=N>...</size> (N in the label's own units, or N% of the label's size)
// and <br>. Tags nest; a closing tag ends the innermost open tag of its kind. Anything that is not
// a well-formed tag of this list is kept as text, so a stray '<' shows as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Math.h"

namespace platform {

struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // else the label's colour
    Color color{1, 1, 1, 1};
    float size = 0;  // in the label's units
    constexpr bool sameStyle(const TextSpan& o) const {
        return bold == o.bold && italic == o.italic && hasColor == o.hasColor &&
               (!hasColor || color == o.color) && size == o.size;
    }
};

// Splits marked-up text into spans of one style each (adjacent spans of equal style merged).
// `baseSize` is the label's size; `bold` / `italic` its own style.
[[nodiscard]] std::vector<TextSpan> parseRichText(std::string_view text, float baseSize,
                                                  bool bold = false, bool italic = false);
// The text with the markup removed (what the player reads).
[[nodiscard]] std::string stripRichText(std::string_view text);

// "#rrggbb", "#rrggbbaa", "#rgb" or a colour name; false when it is none of these.
bool parseColorText(std::string_view text, Color& out);

}  // namespace platform
