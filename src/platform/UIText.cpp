/*
 * Registers the label's fields and turns the label into one text item of the draw list. drawUI
 * picks an anchor point in the element's rectangle, maps it to the canvas, then adds style, wrap
 * width and fit limits. Lengths are multiplied by the element's scale; breaking lines and
 * shrinking are left to whoever draws the item.
 */
#include "UIText.h"

#include <cmath>

namespace platform {

WHEELWISE_REGISTER(UIText) {
    describeUIGraphic(f);
    f.field("text", &UIText::text);
    f.field("fontSize", &UIText::fontSize);
    f.field("alignment", &UIText::alignment);
    f.field("verticalAlignment", &UIText::verticalAlignment);
    f.field("wrap", &UIText::wrap);
    f.field("bold", &UIText::bold);
    f.field("italic", &UIText::italic);
    f.field("richText", &UIText::richText);
    f.field("bestFit", &UIText::bestFit);
    f.field("minFontSize", &UIText::minFontSize);
    f.op("SetText", &UIText::SetText);
}

void UIText::drawUI(DrawList& out, const UIDrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    const Color c = drawnColor(ctx.alpha);
    if (c.a <= 0) return;
    const UIBox r = ctx.frame.rect;
    // Starts at the top left: y grows upwards here, so max.y is the top edge and min.y the bottom
    // one.
    float x = r.min.x, y = r.max.y;
    if (alignment == TextAlign::Center)
        x = r.center().x;
    else if (alignment == TextAlign::Right)
        x = r.max.x;
    if (verticalAlignment == TextVAlign::Middle)
        y = r.center().y;
    else if (verticalAlignment == TextVAlign::Bottom)
        y = r.min.y;
    // Text stays upright: its anchor follows the element, its size the element's scale.
    const float k = ctx.scale;
    DrawItem& d = out.text(text, ctx.frame.toCanvas.point({x, y}), fontSize * k, c, alignment);
    d.valign = verticalAlignment;
    d.bold = bold;
    d.italic = italic;
    d.rich = richText;
    // Zero stands for no wrapping, so a wrapped label in a very narrow rectangle gets 1 instead.
    d.wrapWidth = wrap ? std::max(r.size().x * k, 1.0f) : 0.0f;
    if (bestFit && wrap) {
        d.fitHeight = std::max(r.size().y * k, 1.0f);
        // Capped at fontSize, so fitting cannot enlarge a text: fontSize 20 with minFontSize 24
        // gives 20 * k.
        d.minFontSize = std::min(minFontSize, fontSize) * k;
    }
}

}  // namespace platform
