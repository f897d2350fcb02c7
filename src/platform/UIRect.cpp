/*
 * Works out where an element lies by composing frames downwards from the root canvas. An element's
 * frame holds a rectangle in its own space, with the pivot at the origin, and a matrix from there
 * to canvas units. frame and frameOf call each other up the parent chain until a root canvas or
 * the top of the tree ends the walk, while frameIn applies one level of anchors, offset and
 * transform. Nothing is cached, so each query repeats the walk.
 */
#include "UIRect.h"

#include <algorithm>

#include "Canvas.h"
#include "ComponentRegistry.h"
#include "Object.h"

namespace platform {

WHEELWISE_REGISTER(UIRect) {
    f.field("anchorMin", &UIRect::anchorMin);
    f.field("anchorMax", &UIRect::anchorMax);
    f.field("pivot", &UIRect::pivot);
    f.field("anchoredPosition", &UIRect::anchoredPosition);
    f.field("sizeDelta", &UIRect::sizeDelta);
}

UIBox UIFrame::canvasBounds() const {
    // All four corners are needed, since after a rotation any of them can be the extreme one.
    const Vec2 c[4] = {toCanvas.point(rect.min), toCanvas.point({rect.max.x, rect.min.y}),
                       toCanvas.point(rect.max), toCanvas.point({rect.min.x, rect.max.y})};
    UIBox b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

UIFrame UIRect::frameIn(const UIFrame& parent, float extraScale) const {
    const Vec2 ps = parent.rect.size();
    const Vec2 aMin{parent.rect.min.x + ps.x * anchorMin.x, parent.rect.min.y + ps.y * anchorMin.y};
    const Vec2 aMax{parent.rect.min.x + ps.x * anchorMax.x, parent.rect.min.y + ps.y * anchorMax.y};
    // In a parent 200 wide from x = 0, anchors 0.25 and 0.75 span 50 to 150; a sizeDelta of 20
    // makes the width 120, and a pivot of 0.5 puts the anchor point at 100.
    const Vec2 size = (aMax - aMin) + sizeDelta;
    const Vec2 anchorPoint{aMin.x + (aMax.x - aMin.x) * pivot.x,
                           aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Transform& t = object().local();
    const Vec2 at = anchorPoint + anchoredPosition + t.localPosition.xy();
    UIFrame f;
    // Measured from the pivot, so the rotation and scale in toCanvas turn and grow the element
    // about it.
    f.rect.min = {-size.x * pivot.x, -size.y * pivot.y};
    f.rect.max = {size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
    f.toCanvas = parent.toCanvas * Affine2::fromTRS(at, t.localRotation, t.localScale * extraScale);
    return f;
}

UIFrame UIRect::canvasFrame(const Canvas& canvas) {
    UIFrame f;
    f.rect = {{0, 0}, canvas.size()};
    return f;
}

UIFrame UIRect::frameOf(const Object& o) {
    if (const UIRect* r = o.getComponent<UIRect>()) {
        if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) return canvasFrame(*c);
        return r->frame();
    }
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) return canvasFrame(*c);
    if (const Object* p = o.parent()) return frameOf(*p);
    return {};
}

UIFrame UIRect::frame() const {
    const Object& o = object();
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) return canvasFrame(*c);
    const UIFrame parent = o.parent() ? frameOf(*o.parent()) : UIFrame{};
    return frameIn(parent);
}

Canvas* UIRect::canvas() const {
    Canvas* found = nullptr;
    // Does not stop at the first hit: with nested canvases the topmost one wins.
    for (const Object* o = &object(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

UIBox UIRect::screenBounds() const {
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    UIBox b = frame().canvasBounds();
    return {b.min * s, b.max * s};
}

bool UIRect::containsScreenPoint(Vec2 screen) const {
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    const UIFrame f = frame();
    // Tested in the element's own space, so a rotated element is hit on its real shape and not on
    // the larger box that screenBounds gives.
    return f.rect.contains(f.toCanvas.inverse().point(screen / s));
}

}  // namespace platform
