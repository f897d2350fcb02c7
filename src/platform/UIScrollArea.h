// A scrolling view of content larger than its window (the privacy policy, long lists).
// Dragging inside it (or the mouse wheel over it) moves `content`; the content never leaves
// a gap at the window's edges, and content smaller than the window sits at its top left.
// Everything below the viewport is clipped to it, for drawing and for the pointer.
// A press on a button inside the area that turns into a drag scrolls instead of clicking.
#pragma once

#include "Component.h"
#include "Handle.h"
#include "Math.h"
#include "UIRect.h"

namespace platform {

class UIScrollArea : public Component {
public:
    Ref<UIRect> content;
    Ref<UIRect> viewport;  // empty: this object's own UIRect
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel step

    // The viewport's rect (the explicit one, or this object's); nullptr when there is none.
    [[nodiscard]] UIRect* viewportRect() const;
    // 0..1 on each axis: x 0 at the left end, y 1 at the top (where it starts).
    [[nodiscard]] Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    void SetVerticalPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }
    // Moves the content by a drag of `screenDelta` pixels (origin bottom left), then clamps.
    void dragBy(Vec2 screenDelta);
    // Scrolls by mouse-wheel steps (positive: towards the top / left).
    void wheel(Vec2 steps);
    // Brings the content back inside the limits.
    void clampContent();

private:
    // Content box in viewport-local units and the viewport's own rect; false without both.
    bool boxes(UIBox& contentBox, UIBox& viewBox) const;
    void moveContent(Vec2 viewportDelta);
};

}  // namespace platform
