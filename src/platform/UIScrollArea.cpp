/*
 * Scrolls by shifting the content's anchoredPosition; no separate scroll offset is kept, so the
 * position is measured from the two rectangles when needed. boxes brings the content into the
 * viewport's space, where limits and normalized positions are computed, and moveContent converts a
 * shift from that space to the content's parent. Dragging, the wheel and setNormalizedPosition
 * move the content first and then rely on clampContent to close gaps.
 */
#include "UIScrollArea.h"

#include "Canvas.h"
#include "ComponentRegistry.h"
#include "Object.h"
#include "UIRect.h"

namespace platform {

WHEELWISE_REGISTER(UIScrollArea) {
    f.field("content", &UIScrollArea::content);
    f.field("viewport", &UIScrollArea::viewport);
    f.field("horizontal", &UIScrollArea::horizontal);
    f.field("vertical", &UIScrollArea::vertical);
    f.field("scrollSensitivity", &UIScrollArea::scrollSensitivity);
    f.op("SetVerticalPosition", &UIScrollArea::SetVerticalPosition);
}

UIRect* UIScrollArea::viewportRect() const {
    if (UIRect* v = viewport.get()) return v;
    return object().getComponent<UIRect>();
}

bool UIScrollArea::boxes(UIBox& c, UIBox& v) const {
    const UIRect* vp = viewportRect();
    const UIRect* ct = content.get();
    if (!vp || !ct) return false;
    const UIFrame vf = vp->frame();
    const UIFrame cf = ct->frame();
    // Content space to canvas, then canvas to viewport space, so both boxes compare in the same
    // units even if the two are scaled differently.
    const Affine2 toView = vf.toCanvas.inverse() * cf.toCanvas;
    UIFrame inView{toView, cf.rect};
    c = inView.canvasBounds();
    v = vf.rect;
    return true;
}

void UIScrollArea::moveContent(Vec2 d) {
    UIRect* ct = content.get();
    const UIRect* vp = viewportRect();
    if (!ct || !vp) return;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    if (d == Vec2{}) return;
    // From viewport units to the units of the content's parent, where its position lives.
    const UIFrame vf = vp->frame();
    const UIFrame pf = ct->object().parent() ? UIRect::frameOf(*ct->object().parent()) : UIFrame{};
    ct->anchoredPosition += pf.toCanvas.inverse().vector(vf.toCanvas.vector(d));
}

void UIScrollArea::clampContent() {
    UIBox c, v;
    if (!boxes(c, v)) return;
    Vec2 shift{};
    // Horizontal: start at the left; vertical: start at the top.
    if (c.size().x <= v.size().x)
        shift.x = v.min.x - c.min.x;
    else if (c.min.x > v.min.x)
        shift.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x)
        shift.x = v.max.x - c.max.x;
    // y grows upwards, so the top is max.y. In a view from 0 to 100, content from 40 to 90 fits
    // and moves up 10 to the top; content from -150 to 80 moves up 20 to close the gap above it.
    if (c.size().y <= v.size().y)
        shift.y = v.max.y - c.max.y;
    else if (c.max.y < v.max.y)
        shift.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y)
        shift.y = v.min.y - c.min.y;
    // Drops rounding residue, so content already at rest is not nudged on each call.
    if (std::fabs(shift.x) < 1e-4f) shift.x = 0;
    if (std::fabs(shift.y) < 1e-4f) shift.y = 0;
    // moveContent discards movement on a switched-off axis, so both flags are raised for the call
    // and then restored.
    const bool h = horizontal, vv = vertical;
    horizontal = vertical = true;  // clamping applies on both axes
    moveContent(shift);
    horizontal = h;
    vertical = vv;
}

Vec2 UIScrollArea::normalizedPosition() const {
    UIBox c, v;
    if (!boxes(c, v)) return {0, 1};
    const float rx = c.size().x - v.size().x, ry = c.size().y - v.size().y;
    const float x = rx > 0 ? clamp01((v.min.x - c.min.x) / rx) : 0.0f;
    // In a view from 0 to 100, content from -150 to 150 has ry = 200 and sticks out 50 above,
    // giving y = 0.75. Content that fits reports the top.
    const float y = ry > 0 ? 1.0f - clamp01((c.max.y - v.max.y) / ry) : 1.0f;
    return {x, y};
}

void UIScrollArea::setNormalizedPosition(Vec2 p) {
    UIBox c, v;
    if (!boxes(c, v)) return;
    // A range of zero, for content that fits, makes the target the left or top edge whatever p
    // asks for.
    const float rx = std::max(c.size().x - v.size().x, 0.0f),
                ry = std::max(c.size().y - v.size().y, 0.0f);
    // Wanted: c.min.x = v.min.x - x * rx; c.max.y = v.max.y + (1 - y) * ry.
    const Vec2 d{(v.min.x - clamp01(p.x) * rx) - c.min.x,
                 (v.max.y + (1 - clamp01(p.y)) * ry) - c.max.y};
    const bool h = horizontal, vv = vertical;
    horizontal = vertical = true;
    moveContent(d);
    horizontal = h;
    vertical = vv;
    clampContent();
}

void UIScrollArea::dragBy(Vec2 screenDelta) {
    const UIRect* vp = viewportRect();
    const Canvas* cv = vp ? vp->canvas() : nullptr;
    if (!vp || !cv) return;
    const Vec2 canvasDelta = screenDelta / cv->scaleFactor();
    // Pixels became canvas units above; this takes them on to viewport units, which moveContent
    // expects.
    moveContent(vp->frame().toCanvas.inverse().vector(canvasDelta));
    clampContent();
}

void UIScrollArea::wheel(Vec2 steps) {
    // Wheel up shows what is above: the content moves down.
    Vec2 d{steps.x * scrollSensitivity, -steps.y * scrollSensitivity};
    // One step up at sensitivity 40 gives d.y = -40 and so d.x = 40: the content moves right and
    // shows what lies to its left.
    if (!vertical && horizontal && d.x == 0) d = {-d.y, 0};  // a plain wheel scrolls sideways lists
    moveContent(d);
    clampContent();
}

}  // namespace platform
