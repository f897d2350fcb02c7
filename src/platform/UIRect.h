// Where a UI element sits on its canvas. The element's rectangle is placed inside its
// parent's (the nearest ancestor with a UIRect, or the canvas itself):
//   anchorMin / anchorMax  points of the parent's rectangle (0..1) the element hangs from;
//                          equal anchors pin a point, apart they stretch with the parent;
//   pivot                  the element's own point (0..1) that sits at the anchor point;
//   anchoredPosition       the pivot's offset from the anchor point, in canvas units;
//   sizeDelta              the size in canvas units, added to the anchors' span (so with
//                          anchors (0,0)-(1,1), sizeDelta (0,0) fills the parent).
// The object's own local position, rotation and scale apply on top (about the pivot), so
// animations that move, turn or scale an object move UI elements too.
//
// Cost: rect queries walk up to the canvas (the UI system lays out the whole tree in one
// pass per frame; these are for game code and tests).
#pragma once

#include "Component.h"
#include "Math.h"
#include "Transform.h"

namespace platform {

class Canvas;

// A rectangle in some 2D space, min at the bottom left.
struct UIBox {
    Vec2 min{}, max{};
    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// An element's rectangle in its own space and the matrix from that space to canvas units.
struct UIFrame {
    Affine2 toCanvas{};
    UIBox rect{};
    // The canvas-unit box around the element (for navigation and clipping).
    [[nodiscard]] UIBox canvasBounds() const;
};

class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The element's frame inside a parent frame; `extraScale` multiplies the object's scale
    // (the press animation of controls).
    [[nodiscard]] UIFrame frameIn(const UIFrame& parent, float extraScale = 1) const;
    // The element's frame on its canvas (walking up through its ancestors).
    [[nodiscard]] UIFrame frame() const;
    // The canvas this element belongs to (nearest root Canvas above), or nullptr.
    [[nodiscard]] Canvas* canvas() const;
    // Its rectangle in screen pixels (origin bottom left): the box around its corners.
    [[nodiscard]] UIBox screenBounds() const;
    [[nodiscard]] bool containsScreenPoint(Vec2 screen) const;

    // The frame of the canvas itself (its full rectangle, identity matrix).
    [[nodiscard]] static UIFrame canvasFrame(const Canvas& canvas);
    // The frame children of `o` are laid out in: o's own frame if it has a UIRect, the
    // canvas if it has a Canvas, else its parent's. Walks up.
    [[nodiscard]] static UIFrame frameOf(const Object& o);
};

}  // namespace platform
