// Lays text out in lines of styled runs, in pixels: rich-text spans, '\n' line breaks, word
// wrap at a width, per-line alignment. The renderer caches the result by text and style, so
// a label is laid out once, not every frame.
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
    float width = 0, height = 0;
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

}  // namespace platform
