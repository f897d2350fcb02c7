/*
 * Keeps a value inside its range and maps it to and from a position along a track. Presses, drags
 * and directional moves all end in set, which clamps, ignores an unchanged value, moves the fill
 * and handle anchors and only then notifies. A press also stores a grab offset that later drags
 * subtract, so pointerDown has to come before pointerDrag. Reversal is applied where values and
 * track positions meet; the stored value knows nothing of it.
 */
#include "UISlider.h"

#include <cmath>

#include "Canvas.h"
#include "Object.h"
#include "UIRect.h"

namespace platform {

WHEELWISE_REGISTER(UISlider) {
    describeSelectable(f);
    f.field("minValue", &UISlider::minValue);
    f.field("maxValue", &UISlider::maxValue);
    f.field("value", &UISlider::value);
    f.field("wholeNumbers", &UISlider::wholeNumbers);
    f.field("direction", &UISlider::direction);
    f.field("fillRect", &UISlider::fillRect);
    f.field("handleRect", &UISlider::handleRect);
    f.field("onValueChanged", &UISlider::onValueChanged);
    f.field("onRelease", &UISlider::onRelease);
    f.op("SetValue", &UISlider::SetValue);
}

void UISlider::awake() {
    Selectable::awake();
    // Assigned directly and not through set, so this correction does not invoke onValueChanged.
    value = clampValue(value);
}

float UISlider::clampValue(float v) const {
    // The ends may be given in either order, but std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged. Infinities also land on the lower end here, not
    // on the nearer one.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void UISlider::set(float v, bool notify) {
    v = clampValue(v);
    // Also keeps a drag quiet while it stays within one whole-number step.
    if (v == value) return;
    value = v;
    updateVisuals();
    // Comes last, so listeners find the value and the visuals already up to date.
    if (notify) onValueChanged.invoke(value);
}

void UISlider::SetValue(float v) {
    set(v, true);
}
void UISlider::setValueWithoutNotify(float v) {
    set(v, false);
}

float UISlider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    return inverseLerp(minValue, maxValue, value);
}

void UISlider::setNormalizedValue(float t) {
    // Holds for swapped ends too: from 10 to 0, t = 0.25 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * clamp01(t));
}

void UISlider::updateVisuals() {
    const float n = normalizedValue();
    // A value 0.3 of the way along a reversed slider sits at 0.7: the fill spans 0.7 to 1 and the
    // handle is at 0.7.
    const float at = reversed() ? 1 - n : n;
    const int a = axis();
    auto setAxis = [a](Vec2& v, float x) { (a == 0 ? v.x : v.y) = x; };
    if (UIRect* fill = fillRect.get()) {
        // Starts from the current anchors, so those across the slider's axis keep their setting.
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        setAxis(lo, reversed() ? at : 0.0f);
        setAxis(hi, reversed() ? 1.0f : at);
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (UIRect* handle = handleRect.get()) {
        Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        // Equal anchors pin the handle to a point, so its length along the track does not stretch.
        setAxis(lo, at);
        setAxis(hi, at);
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

bool UISlider::trackPosition(Vec2 screen, float& t, bool& onHandle) const {
    // The track is the rectangle the handle (or the fill) moves in: its parent's.
    const Object* trackObject = &object();
    if (const UIRect* h = handleRect.get(); h && h->object().parent())
        trackObject = h->object().parent();
    else if (const UIRect* f = fillRect.get(); f && f->object().parent())
        trackObject = f->object().parent();
    const UIRect* own = object().getComponent<UIRect>();
    const Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas) return false;
    const Vec2 p = screen / canvas->scaleFactor();
    const UIFrame track = UIRect::frameOf(*trackObject);
    const Vec2 local = track.toCanvas.inverse().point(p);
    const Vec2 size = track.rect.size();
    const int a = axis();
    const float extent = a == 0 ? size.x : size.y;
    if (extent <= 0) return false;
    // Not limited to 0..1, as the pointer can be beyond the track's ends; the callers clamp.
    t = ((a == 0 ? local.x - track.rect.min.x : local.y - track.rect.min.y)) / extent;
    onHandle = false;
    if (const UIRect* h = handleRect.get(); h && h->isActiveAndEnabled()) {
        const UIFrame hf = h->frame();
        onHandle = hf.rect.contains(hf.toCanvas.inverse().point(p));
    }
    return true;
}

void UISlider::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    float t = 0;
    bool onHandle = false;
    // Cleared first, so a press off the handle does not inherit the offset of an earlier grab.
    grabOffset_ = 0;
    if (!trackPosition(screen, t, onHandle)) return;
    const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (onHandle) {
        // A handle at 0.5 grabbed at 0.53 stores 0.03; dragging to 0.63 then puts it at 0.6
        // without a jump.
        grabOffset_ = t - at;  // keep the handle where it was grabbed
        return;
    }
    setNormalizedValue(reversed() ? 1 - t : t);
}

void UISlider::pointerDrag(Vec2 screen) {
    if (!isPressed() || !isInteractable()) return;
    float t = 0;
    bool onHandle = false;
    if (!trackPosition(screen, t, onHandle)) return;
    // The offset was taken in track positions, so it is subtracted before the reversal.
    t = clamp01(t - grabOffset_);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void UISlider::pointerUp(Vec2 screen, bool over) {
    // Read before the base call, as in UIButton. Where the pointer is released does not matter:
    // onRelease ends any press, even one that slid off.
    const bool wasPressed = isPressed();
    Selectable::pointerUp(screen, over);
    if (wasPressed) onRelease.invoke();
}

bool UISlider::move(MoveDirection dir) {
    const bool horizontal = axis() == 0;
    const bool along = horizontal ? (dir == MoveDirection::Left || dir == MoveDirection::Right)
                                  : (dir == MoveDirection::Up || dir == MoveDirection::Down);
    if (!along || !isInteractable()) return false;
    const bool towardsEnd = dir == MoveDirection::Right || dir == MoveDirection::Up;
    // A tenth of the range: 5 for a slider from 0 to 50.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    // Reversal flips the sign, so Right still moves the handle right although the value falls.
    SetValue(value + ((towardsEnd != reversed()) ? step : -step));
    return true;
}

}  // namespace platform
