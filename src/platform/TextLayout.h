// Lays text out in lines of styled runs, in pixels: rich-text spans, '\n' line breaks, word
// wrap at a width, per-line alignment. The renderer caches the result by text and style, so
// a label is laid out once, not every frame. fitText finds the size at which a text fits a
// box, for labels that shrink their text to fit (UIText.bestFit).
#pragma once

#include <string>
#include <vector>

#include "DrawList.h"
#include "Math.h"

namespace platform {

class FontCache;

struct TextRunLayout {
    std::string text;
    int px = 0;
    bool bold = false, italic = false;
    bool hasColor = false;  // else the item's colour
    Color color{1, 1, 1, 1};
    float x = 0, y = 0;  // top left of the run, from the block's top left (y down)
};

struct TextBlockLayout {
    std::vector<TextRunLayout> runs;
    float width = 0, height = 0;  // width: the wrap width, or the widest line if wider
    float widestLine = 0;         // a word longer than the wrap width makes this exceed it
    int lines = 0;
};

struct TextLayoutRequest {
    const std::string* text = nullptr;
    bool rich = false;
    int px = 16;
    bool bold = false, italic = false;
    float wrapPx = 0;  // 0: no wrapping
    TextAlign align = TextAlign::Center;
};

[[nodiscard]] TextBlockLayout layoutText(FontCache& fonts, const TextLayoutRequest& request);

// Whether a laid-out block lies inside a box of `widthPx` (0: any width) by `heightPx`.
[[nodiscard]] bool fitsBox(const TextBlockLayout& block, float widthPx, float heightPx) noexcept;

struct TextFit {
    int px = 0;         // the size chosen
    bool fits = false;  // false: it overflows even at the smallest size allowed
    TextBlockLayout block;
};

// The largest whole pixel size from request.px down to minPx at which the text, wrapped at
// request.wrapPx, fits in heightPx: no line wider than the wrap width (so a word too long for
// the box shrinks the text too) and the lines no taller than the box. When none does, the
// layout at minPx with fits false. Sizes in between are tried by halving (about five layouts
// for a range of 30 px); callers keep the result.
[[nodiscard]] TextFit fitText(FontCache& fonts, TextLayoutRequest request, float heightPx,
                              int minPx);

}  // namespace platform
