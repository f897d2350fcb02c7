// A text label on the UI, laid out in its rectangle: aligned left, centre or right and top,
// middle or bottom, wrapped at the rectangle's width when `wrap` is on. With `richText` on,
// the markup of RichText.h (<b>, <i>, <color=…>, <size=…>) styles parts of it.
// The font is the project's (render.font) or DejaVu Sans; fontSize is in canvas units.
// With `bestFit` (and `wrap`) a text too long for the rectangle is drawn smaller, at the
// largest size down to `minFontSize` at which it fits; below that it overflows. The size
// is found once per text and screen size (the renderer keeps it), not every frame.
#pragma once

#include <string>

#include "DrawList.h"
#include "FieldCodec.h"
#include "UIGraphic.h"

namespace platform {

WHEELWISE_ENUM_NAMES(TextAlign, {"left", TextAlign::Left}, {"center", TextAlign::Center},
                     {"right", TextAlign::Right})
WHEELWISE_ENUM_NAMES(TextVAlign, {"top", TextVAlign::Top}, {"middle", TextVAlign::Middle},
                     {"bottom", TextVAlign::Bottom})

class UIText : public UIGraphic {
public:
    UIText() {
        color = {0.2f, 0.2f, 0.2f, 1};
        raycastTarget = false;
    }
    std::string text;
    float fontSize = 36;
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool bestFit = false;
    float minFontSize = 24;  // canvas units; the smallest size bestFit shrinks to

    void SetText(const std::string& value) { text = value; }

    void drawUI(DrawList& out, const UIDrawContext& ctx) override;
};

}  // namespace platform
