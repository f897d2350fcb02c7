/*
 * Tracks whether a control is pressed, picks its tint and finds the control that focus moves to.
 * The pointer callbacks set or clear one flag, which the tint and press animation combine with
 * isInteractable(), so a held control that becomes blocked looks disabled and eases back to rest.
 * Focus itself is kept by the UI system.
 */
#include "Selectable.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "Object.h"
#include "UIPanelGroup.h"
#include "UIRect.h"
#include "UISystem.h"

namespace platform {

void describe(StructFields<Navigation>& f) {
    f.field("mode", &Navigation::mode);
    f.field("selectOnUp", &Navigation::selectOnUp);
    f.field("selectOnDown", &Navigation::selectOnDown);
    f.field("selectOnLeft", &Navigation::selectOnLeft);
    f.field("selectOnRight", &Navigation::selectOnRight);
}

void describe(StructFields<SelectableColors>& f) {
    f.field("normal", &SelectableColors::normal);
    f.field("highlighted", &SelectableColors::highlighted);
    f.field("pressed", &SelectableColors::pressed);
    f.field("disabled", &SelectableColors::disabled);
}

WHEELWISE_REGISTER(Selectable) {
    describeSelectable(f);
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = object().getComponent<UIGraphic>();
}

// Clears the press at once, so a control switched off while held comes back at rest.
void Selectable::onDisable() {
    pressed_ = false;
    pressAmount_ = 0;
}

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the control's own object and goes up, so the nearest groups decide first.
    // Disabled groups have no say.
    for (const Object* o = &object(); o; o = o->parent()) {
        for (const UIPanelGroup* g : o->getComponents<UIPanelGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            // Reached only when this group allows input; groups higher up, even blocking ones, are
            // then not asked.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Selectable::Select() {
    if (UISystem* ui = engine().module<UISystem>()) ui->setFocus(this);
}

bool Selectable::isSelected() const {
    const UISystem* ui = engine().module<UISystem>();
    return ui && ui->focused() == this;
}

void Selectable::pointerDown(Vec2) {
    pressed_ = true;
}
void Selectable::pointerDrag(Vec2) {}
void Selectable::pointerUp(Vec2, bool) {
    pressed_ = false;
}
void Selectable::pointerCancel() {
    pressed_ = false;
}

Color Selectable::stateColor(bool hovered, bool focused) const {
    // Order matters: disabled beats pressed, and pressed beats highlighted.
    if (!isInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    if (hovered || focused) return colors.highlighted;
    return colors.normal;
}

void Selectable::advancePressAnimation(float dt) {
    // About a tenth of a second each way: quick enough to feel like a press.
    const float target = pressed_ && isInteractable() ? 1.0f : 0.0f;
    // With dt 0.025 the step is 0.25, so a full press takes four such frames. A negative dt counts
    // as 0.
    pressAmount_ = moveTowards(pressAmount_, target, std::max(dt, 0.0f) * 10.0f);
}

Selectable* Selectable::findSelectable(MoveDirection dir) const {
    switch (navigation.mode) {
        case NavigationMode::None:
            return nullptr;
        case NavigationMode::Explicit: {
            const Ref<Selectable>* r = &navigation.selectOnUp;
            if (dir == MoveDirection::Down)
                r = &navigation.selectOnDown;
            else if (dir == MoveDirection::Left)
                r = &navigation.selectOnLeft;
            else if (dir == MoveDirection::Right)
                r = &navigation.selectOnRight;
            Selectable* s = r->get();
            // An unset or inactive neighbour means no move, without falling back to the automatic
            // search. An active neighbour that is not interactable is still returned.
            return s && s->isActiveAndEnabled() ? s : nullptr;
        }
        case NavigationMode::Automatic:
            break;
    }
    const UIRect* own = object().getComponent<UIRect>();
    if (!own) return nullptr;
    const Vec2 d = dir == MoveDirection::Left    ? Vec2{-1, 0}
                   : dir == MoveDirection::Right ? Vec2{1, 0}
                   : dir == MoveDirection::Up    ? Vec2{0, 1}
                                                 : Vec2{0, -1};
    // From the edge of this control in that direction, the candidate whose centre lies
    // ahead and is closest to the line of travel (score: distance ahead / distance squared).
    const UIBox b = own->screenBounds();
    const Vec2 half = b.size() * 0.5f;
    // A box centred at (100, 100) and 80 wide gives (140, 100) when moving right.
    const Vec2 from = b.center() + Vec2{d.x * half.x, d.y * half.y};
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : engine().enabled<Selectable>()) {
        if (s == this || !s->isInteractable() || s->navigation.mode == NavigationMode::None)
            continue;
        const UIRect* r = s->object().getComponent<UIRect>();
        if (!r) continue;
        const Vec2 v = r->screenBounds().center() - from;
        const float ahead = Vec2::dot(d, v);
        if (ahead <= 0) continue;
        // Straight ahead at 100 pixels scores 100/10000 = 0.01; 50 ahead and 100 aside scores
        // 50/12500 = 0.004, so the first wins. The floor keeps the divisor above zero, and on a
        // tie the earlier candidate stays.
        const float score = ahead / std::max(v.lengthSquared(), 1e-6f);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace platform
