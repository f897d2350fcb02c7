// The base of UI components that draw (pictures, colour panels, text). A graphic draws in
// its object's UIRect (or the nearest one above) and can be the target of the pointer:
// with raycastTarget on, a press on it goes to the UI (and to the control it belongs to)
// instead of the world.
//
// Its drawn colour is color x the state tint of the control it shows (normal, highlighted,
// pressed, disabled) x the opacity of the panel groups above it.
#pragma once

#include "Component.h"
#include "ComponentRegistry.h"
#include "DrawList.h"
#include "Math.h"
#include "Tintable.h"
#include "UIRect.h"

namespace platform {

// What a graphic draws with, prepared by the UI system for this frame.
struct UIDrawContext {
    UIFrame frame;    // the element's rectangle and its matrix to canvas units
    float alpha = 1;  // product of the panel groups' alphas above
    float scale = 1;  // the element's scale on the canvas (for text sizes)
};

class UIGraphic : public Component, public Tintable {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Adds this graphic's screen items (in canvas units) to `out`.
    virtual void drawUI(DrawList& out, const UIDrawContext& ctx) = 0;

    [[nodiscard]] Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    // Set each frame by the control this graphic shows (white when none).
    void setStateTint(Color c) noexcept { stateTint_ = c; }
    [[nodiscard]] Color stateTint() const noexcept { return stateTint_; }
    // color x state tint x alpha.
    [[nodiscard]] Color drawnColor(float alpha) const {
        return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
                color.a * stateTint_.a * alpha};
    }

private:
    Color stateTint_{1, 1, 1, 1};
};

template <class T>
void describeUIGraphic(Fields<T>& f) {
    f.field("color", &UIGraphic::color);
    f.field("raycastTarget", &UIGraphic::raycastTarget);
}

}  // namespace platform
