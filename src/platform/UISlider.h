// A slider: a value between minValue and maxValue set by dragging along the slider (the
// drive control of every vehicle). Pressing on the handle drags it from where it was
// grabbed; pressing elsewhere on the slider jumps the value there. While focused, the arrow
// keys along its direction step the value by a tenth of the range (1 for whole numbers).
//
// Events: onValueChanged(value) whenever the value changes (not when set with
// setValueWithoutNotify); onRelease once for every press the slider took, when the pointer
// is let go — also when it is let go off the slider, and also when the slider stopped being
// interactable during the press (it no longer follows the pointer then, but the release
// still comes, so a "spring back on release" handler always runs). A slider that is not
// interactable when pressed takes no press: no value change and no release event.
#pragma once

#include <cstdint>

#include "Event.h"
#include "FieldCodec.h"
#include "Handle.h"
#include "Selectable.h"

namespace platform {

class UIRect;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
WHEELWISE_ENUM_NAMES(SliderDirection, {"leftToRight", SliderDirection::LeftToRight},
                     {"rightToLeft", SliderDirection::RightToLeft},
                     {"bottomToTop", SliderDirection::BottomToTop},
                     {"topToBottom", SliderDirection::TopToBottom})

class UISlider : public Selectable {
public:
    // A slider does not shrink while dragged: its handle must stay under the finger.
    UISlider() { pressedScale = 1; }
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // The bar that fills up to the value and the handle that sits at it (both optional; their
    // anchors along the slider's direction are set from the value).
    Ref<UIRect> fillRect;
    Ref<UIRect> handleRect;
    Event onValueChanged;
    Event onRelease;

    // Sets the value (clamped, rounded for whole numbers); onValueChanged when it changed.
    void SetValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue.
    [[nodiscard]] float normalizedValue() const;
    void setNormalizedValue(float t);
    // Places the fill and the handle for the current value (the UI system does it each frame).
    void updateVisuals();

    void pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    void pointerUp(Vec2 screen, bool over) override;
    bool move(MoveDirection dir) override;
    [[nodiscard]] bool keepsDrag() const override { return true; }
    void refreshVisuals(double) override { updateVisuals(); }

protected:
    void awake() override;

private:
    [[nodiscard]] float clampValue(float v) const;
    [[nodiscard]] bool reversed() const noexcept {
        return direction == SliderDirection::RightToLeft ||
               direction == SliderDirection::TopToBottom;
    }
    [[nodiscard]] int axis() const noexcept {
        return direction == SliderDirection::LeftToRight ||
                       direction == SliderDirection::RightToLeft
                   ? 0
                   : 1;
    }
    // The pointer's place along the slider's track, 0..1 from its start (not clamped).
    [[nodiscard]] bool trackPosition(Vec2 screen, float& t, bool& onHandle) const;
    void set(float v, bool notify);

    float grabOffset_ = 0;
};

}  // namespace platform
