// The base of UI controls the player can press and move focus between (buttons, sliders,
// toggles, text inputs). The UI system sends it the pointer (press, drag, release), Enter
// or the gamepad's A (submit) and arrow keys or the d-pad (move); focus moves between
// controls with the arrows: to the explicit neighbour set in `navigation`, or automatically
// to the nearest control in that direction.
//
// Looks: the target graphic is tinted by state (normal, highlighted — under the mouse or
// focused —, pressed, disabled) and the control shrinks a little while pressed.
// A control is interactable when `interactable` is on and no panel group above it says
// otherwise; a control that is not ignores the pointer and keys (but still blocks touches).
#pragma once

#include <cstdint>

#include "Component.h"
#include "ComponentRegistry.h"
#include "FieldCodec.h"
#include "Handle.h"
#include "Math.h"
#include "UIGraphic.h"

namespace platform {

class Selectable;

enum class NavigationMode : std::uint8_t { None, Automatic, Explicit };
WHEELWISE_ENUM_NAMES(NavigationMode, {"none", NavigationMode::None},
                     {"automatic", NavigationMode::Automatic},
                     {"explicit", NavigationMode::Explicit})

enum class MoveDirection : std::uint8_t { Left, Right, Up, Down };

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // explicit mode
};
void describe(StructFields<Navigation>& f);

struct SelectableColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};
void describe(StructFields<SelectableColors>& f);

class Selectable : public Component {
public:
    bool interactable = true;
    Navigation navigation;
    // The graphic tinted by state; empty takes the UIGraphic on the same object.
    Ref<UIGraphic> targetGraphic;
    SelectableColors colors;
    float pressedScale = 0.94f;  // drawn scale while pressed (1: no press animation)

    // interactable, active, and allowed by every panel group above.
    [[nodiscard]] bool isInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    // Gives this control the focus (no-op without a UI system).
    void Select();
    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] bool isPressed() const noexcept { return pressed_; }

    // The control focus moves to from here (explicit or automatic navigation); nullptr: none.
    [[nodiscard]] Selectable* findSelectable(MoveDirection dir) const;
    [[nodiscard]] Selectable* findSelectableOnLeft() const {
        return findSelectable(MoveDirection::Left);
    }
    [[nodiscard]] Selectable* findSelectableOnRight() const {
        return findSelectable(MoveDirection::Right);
    }
    [[nodiscard]] Selectable* findSelectableOnUp() const {
        return findSelectable(MoveDirection::Up);
    }
    [[nodiscard]] Selectable* findSelectableOnDown() const {
        return findSelectable(MoveDirection::Down);
    }

    // --- called by the UI system (points in screen pixels, origin bottom left) ---------------
    virtual void pointerDown(Vec2 screen);
    virtual void pointerDrag(Vec2 screen);
    // `over`: released while over this control.
    virtual void pointerUp(Vec2 screen, bool over);
    // The press ended without a release (the control went away, or a scroll took the drag).
    virtual void pointerCancel();
    virtual void submit() {}
    // An arrow key while focused; true when the control used it (a slider's value), false to
    // let focus move.
    virtual bool move(MoveDirection) { return false; }
    virtual void focusChanged(bool /*focused*/) {}
    // True for controls that keep a moving pointer (sliders): a scroll area around them does
    // not take the drag.
    [[nodiscard]] virtual bool keepsDrag() const { return false; }
    // Once a frame before drawing, after the state tint: controls that show more than a tint
    // (a slider's fill and handle, a text field's labels) bring it up to date.
    virtual void refreshVisuals(double /*unscaledTime*/) {}

    // The colour of the current state, and the press animation (0 rest .. 1 fully pressed).
    [[nodiscard]] Color stateColor(bool hovered, bool focused) const;
    [[nodiscard]] float pressAmount() const noexcept { return pressAmount_; }
    void advancePressAnimation(float dt);

protected:
    void awake() override;
    void onDisable() override;

private:
    bool pressed_ = false;
    float pressAmount_ = 0;
};

template <class T>
void describeSelectable(Fields<T>& f) {
    f.field("interactable", &Selectable::interactable);
    f.field("navigation", &Selectable::navigation);
    f.field("targetGraphic", &Selectable::targetGraphic);
    f.field("colors", &Selectable::colors);
    f.field("pressedScale", &Selectable::pressedScale);
    f.op("Select", &Selectable::Select);
    f.op("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace platform
