/*
 * Keeps a flattened, parent-before-child list of the UI elements and uses it both to find what the
 * pointer is over and to draw. In the pointer phase ensureLayout refreshes that list,
 * handlePointer turns the hit element into presses, drags and scrolls, and handleKeys moves or
 * submits the focus. At drawing time the controls are animated first and the list is checked
 * again, because handlers and animations may have changed it. The list holds raw pointers, so its
 * membership version must be compared before they are followed, and a scene unload empties it.
 */
#include "UISystem.h"

#include <algorithm>

#include "Canvas.h"
#include "Engine.h"
#include "Object.h"
#include "Selectable.h"
#include "UIGraphic.h"
#include "UIPanelGroup.h"
#include "UIScrollArea.h"
#include "UISlider.h"
#include "UITextInput.h"

namespace platform {
namespace {

// Boxes that do not overlap give an empty box rather than an inverted one: x ranges 0..10 and
// 20..30 give min 20 and max 10, and max is then raised to 20.
UIBox intersect(const UIBox& a, const UIBox& b) {
    UIBox r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

// The scale a control is drawn at: 1, or smaller while its press animation plays.
float drawnScale(const Selectable& s) {
    // With pressedScale 0.9 and a press amount of 0.5 this gives 0.95. A pressedScale of 1, as
    // sliders set, gives 1 at any amount, so such a control does not cause a relayout when
    // pressed.
    return 1 + (s.pressedScale - 1) * s.pressAmount();
}

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {}

UISystem::~UISystem() {
    // Closes the platform's text input if a field is still being edited when the UI goes away.
    if (editing_ && textInputHook_) textInputHook_(false);
}

// --- layout -------------------------------------------------------------------------------------

std::uint64_t UISystem::membershipVersion() const {
    // Every one of these lists grows its version when a member comes, goes or is destroyed
    // (also when an object of the tree is switched on or off): summed, any change shows.
    return engine_.enabled<UIRect>().version() + engine_.enabled<UIGraphic>().version() +
           engine_.enabled<UIPanelGroup>().version() + engine_.enabled<Selectable>().version() +
           engine_.enabled<Canvas>().version() + engine_.enabled<UIScrollArea>().version();
}

// Decides how much of the last layout can be reused. Changes that reach beyond frames (membership,
// canvases, viewports, panel groups, parents) return No at once; elements whose own position, size
// or press scale changed are collected in moved_ and give Moved.
UISystem::Holds UISystem::layoutHolds() {
    // This test has to come first: the loops below follow raw pointers kept from the last layout,
    // which are only known to be alive while the version is the same.
    if (!laidOut_ || membershipVersion() != laidOutVersion_) return Holds::No;
    // Membership is unchanged, so every object and component kept below is still alive.
    std::size_t roots = 0;
    for (const Canvas* c : engine_.enabled<Canvas>()) {
        if (!c->isRoot()) continue;
        if (roots >= canvases_.size()) return Holds::No;
        const CanvasState& k = canvases_[roots++];
        if (k.canvas != c || k.scale != c->scaleFactor() || k.size != c->size() ||
            k.order != c->sortingOrder)
            return Holds::No;
    }
    // The loop catches extra or different root canvases; this catches a kept one that is no longer
    // met, such as one that has stopped being a root.
    if (roots != canvases_.size()) return Holds::No;
    std::size_t clips = 0;
    for (UIScrollArea* a : engine_.enabled<UIScrollArea>()) {
        const UIRect* v = a->viewportRect();
        if (!v) continue;
        // The order matters as well as the set, so this walks the scroll areas in the same list
        // order, and with the same skipping of missing viewports, as layout() does when it fills
        // clipObjects_.
        if (clips >= clipObjects_.size() || clipObjects_[clips++] != &v->object()) return Holds::No;
    }
    if (clips != clipObjects_.size()) return Holds::No;
    // Alpha and touch blocking are inherited by the whole subtree and relayoutSubtree does not
    // recompute them, so a changed group needs the full walk.
    for (const GroupState& g : groups_)
        if (g.alpha != g.group->alpha || g.blocks != g.group->blocksTouches ||
            g.ignoreParent != g.group->ignoreParentGroups)
            return Holds::No;
    moved_.clear();
    for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.object->parent() != n.parent) return Holds::No;
        bool changed = n.object->chainVersion() != n.chain;
        if (const UIRect* r = n.rect)
            changed = changed || r->anchorMin != n.rectFields[0] ||
                      r->anchorMax != n.rectFields[1] || r->pivot != n.rectFields[2] ||
                      r->anchoredPosition != n.rectFields[3] || r->sizeDelta != n.rectFields[4];
        if (n.selectable) changed = changed || drawnScale(*n.selectable) != n.press;
        if (changed) moved_.push_back(i);
    }
    return moved_.empty() ? Holds::Yes : Holds::Moved;
}

// Picks the cheapest sufficient work: nothing, only the moved subtrees, or the whole walk. Any
// viewport inside a moved subtree forces the whole walk, since relayoutSubtree leaves the stored
// clip boxes as they are.
void UISystem::ensureLayout() {
    const Holds h = layoutHolds();
    if (h == Holds::Yes) return;
    if (h == Holds::Moved) {
        // A moved viewport clips differently below it: that takes the whole walk.
        for (std::uint32_t i : moved_)
            for (std::uint32_t j = i; j < nodes_[i].end; ++j)
                if (nodes_[j].clips) {
                    layout();
                    return;
                }
        // Example: moved_ holds 2, 4 and 9, and the subtree of 2 ends at 6. Redoing 2 covers 2 to
        // 5, so 4 is skipped, and 9 is redone on its own.
        std::uint32_t done = 0;  // moved_ is in tree order: skip what an outer move redid
        for (std::uint32_t i : moved_) {
            if (i < done) continue;
            relayoutSubtree(i);
            done = nodes_[i].end;
        }
        ++layouts_;
        return;
    }
    layout();
}

// Recomputes frames for one element and everything below it without touching the scene tree. A
// single forward pass is enough because parents come before children in nodes_, so each parent's
// frame is already up to date when its child reads it. Alpha, clip, layer and scale keep their
// stored values.
void UISystem::relayoutSubtree(std::uint32_t first) {
    for (std::uint32_t j = first; j < nodes_[first].end; ++j) {
        Node& n = nodes_[j];
        const Node* p =
            n.parentNode >= 0 ? &nodes_[static_cast<std::size_t>(n.parentNode)] : nullptr;
        const UIFrame& parent = p ? p->frame : n.outer;
        const UIFrame& parentDrawn = p ? p->drawFrame : n.outer;
        const bool pressedAbove = p && p->pressedChain;
        // The compared inputs are stored again here and below; otherwise the next layoutHolds
        // would report the same move once more.
        n.chain = n.object->chainVersion();
        if (n.selectable) n.press = drawnScale(*n.selectable);
        if (const UIRect* r = n.rect) {
            n.rectFields[0] = r->anchorMin;
            n.rectFields[1] = r->anchorMax;
            n.rectFields[2] = r->pivot;
            n.rectFields[3] = r->anchoredPosition;
            n.rectFields[4] = r->sizeDelta;
            n.frame = r->frameIn(parent);
            // An element without a Selectable keeps press at 0, which must not be used as a scale.
            const float extra = n.selectable ? n.press : 1;
            n.pressedChain = pressedAbove || extra != 1;
            // The drawn frame differs from the pointer's frame only at or below a pressed control,
            // so the second computation is skipped elsewhere.
            n.drawFrame = n.pressedChain ? r->frameIn(parentDrawn, extra) : n.frame;
        } else {
            n.frame = parent;
            n.pressedChain = pressedAbove;
            n.drawFrame = pressedAbove ? parentDrawn : n.frame;
        }
    }
}

// Rebuilds every list together, because nodes_ refers to groups_ and graphics_ by index.
// clipObjects_ must be filled before the walk, since visit looks each object up in it to recognise
// viewports.
void UISystem::layout() {
    nodes_.clear();
    groups_.clear();
    graphics_.clear();
    canvases_.clear();
    clipObjects_.clear();
    for (UIScrollArea* s : engine_.enabled<UIScrollArea>())
        if (const UIRect* v = s->viewportRect()) clipObjects_.push_back(&v->object());
    // Stored in the order of the engine's list, not the order of Canvas::roots, because
    // layoutHolds compares against the engine's list entry by entry.
    for (const Canvas* c : engine_.enabled<Canvas>())
        if (c->isRoot()) canvases_.push_back({c, c->scaleFactor(), c->size(), c->sortingOrder});
    for (Canvas* c : Canvas::roots(engine_)) {
        const UIFrame f = UIRect::canvasFrame(*c);
        visit(c->object(), f, f, WalkState{}, c->scaleFactor(), c->sortingOrder, true, -1);
    }
    laidOut_ = true;
    laidOutVersion_ = membershipVersion();
    ++layouts_;
}

// Walks one object and its children depth first, adding a node before its descendants. `st` is
// passed by value, so what a group, viewport or pressed control changes in it reaches the children
// but not the siblings.
void UISystem::visit(Object& o, const UIFrame& parent, const UIFrame& parentDrawn, WalkState st,
                     float scale, int layer, bool isRoot, std::int32_t parentNode) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    Node n;
    n.object = &o;
    n.parent = o.parent();
    n.chain = o.chainVersion();
    n.firstGroup = static_cast<std::uint32_t>(groups_.size());
    n.firstGraphic = static_cast<std::uint32_t>(graphics_.size());
    for (const auto& c : o.components()) {
        Component* k = c.get();
        if (!k->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<const UIRect*>(k); r && !n.rect) {
            n.rect = r;
        } else if (auto* g = dynamic_cast<const UIPanelGroup*>(k)) {
            groups_.push_back({g, g->alpha, g->blocksTouches, g->ignoreParentGroups});
            // Groups multiply on the way down: 0.5 inside 0.5 draws at 0.25. One that ignores its
            // parents starts afresh, so the same inner group draws at 0.5 and decides blocking
            // alone.
            if (g->ignoreParentGroups) {
                st.alpha = g->alpha;
                st.blocks = g->blocksTouches;
            } else {
                st.alpha *= g->alpha;
                st.blocks = st.blocks && g->blocksTouches;
            }
        }
        if (auto* gr = dynamic_cast<UIGraphic*>(k)) graphics_.push_back(gr);
        if (auto* sel = dynamic_cast<const Selectable*>(k); sel && !n.selectable) {
            n.selectable = sel;
            n.press = drawnScale(*sel);
        }
    }
    n.groupCount = static_cast<std::uint32_t>(groups_.size()) - n.firstGroup;
    n.graphicCount = static_cast<std::uint32_t>(graphics_.size()) - n.firstGraphic;
    if (isRoot) n.rect = nullptr;  // a root canvas fills the screen whatever its rectangle says
    n.frame = parent;
    n.drawFrame = parentDrawn;
    if (n.rect) {
        const UIRect& r = *n.rect;
        n.rectFields[0] = r.anchorMin;
        n.rectFields[1] = r.anchorMax;
        n.rectFields[2] = r.pivot;
        n.rectFields[3] = r.anchoredPosition;
        n.rectFields[4] = r.sizeDelta;
        n.frame = r.frameIn(parent);
        const float extra = n.selectable ? n.press : 1;
        // Once set, this stays set for the whole subtree, so children are placed in the shrunken
        // frame even when their own press scale is 1.
        st.pressed = st.pressed || extra != 1;
        n.drawFrame = st.pressed ? r.frameIn(parentDrawn, extra) : n.frame;
    } else if (!st.pressed) {
        n.drawFrame = n.frame;
    }
    // Only the stored value is clamped; the running product is not. A group of alpha 2 around one
    // of 0.5 therefore gives the inner elements 1.
    n.alpha = clamp01(st.alpha);
    n.scale = scale;
    n.blocks = st.blocks;
    // Taken before this object's own viewport is applied below: a viewport clips its children,
    // while it is itself clipped only by the viewports above it.
    n.clipped = st.clipped;
    n.clip = st.clip;
    n.layer = layer;
    n.parentNode = parentNode;
    if (parentNode < 0) n.outer = parent;
    n.pressedChain = st.pressed;
    n.clips = std::find(clipObjects_.begin(), clipObjects_.end(), &o) != clipObjects_.end();
    const UIFrame f = n.frame, drawn = n.drawFrame;
    // Only objects with UI components are kept: one without passes its parent's frame on
    // unchanged, and what the check of the layout reads of it must stay alive (a destroyed
    // UI component changes the engine's lists; a destroyed bare object does not).
    const bool keep = n.rect || n.groupCount > 0 || n.graphicCount > 0 || n.selectable || n.clips;
    // A child hangs under the nearest kept element, so an object that is not kept passes its own
    // parent's index on. An index is used rather than a pointer because nodes_ may reallocate
    // while the children are added.
    std::int32_t below = parentNode;
    if (keep) {
        below = static_cast<std::int32_t>(nodes_.size());
        nodes_.push_back(n);
    }
    if (n.clips) {
        const UIBox b = f.canvasBounds();
        st.clip = st.clipped ? intersect(st.clip, b) : b;
        st.clipped = true;
    }
    for (Object* child : o.children()) {
        // A canvas inside a canvas is an element of the outer one.
        visit(*child, f, drawn, st, scale, layer, false, below);
    }
    // Known only after the children are in: an element at index 3 with two kept descendants ends
    // at 6, and a leaf ends at its own index plus one.
    if (keep)
        nodes_[static_cast<std::size_t>(below)].end = static_cast<std::uint32_t>(nodes_.size());
}

// Searches backwards, so the element drawn last, on top, wins. It tests `frame` and not
// `drawFrame`, so a control that shrinks while pressed does not slip out from under a pointer at
// its edge. The result points into nodes_ and is good only until the next layout.
const UISystem::Node* UISystem::hit(Vec2 screen) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const Node& n = *it;
        if (!n.blocks) continue;
        bool target = false;
        for (std::uint32_t i = 0; i < n.graphicCount; ++i)
            if (graphics_[n.firstGraphic + i]->raycastTarget) target = true;
        if (!target) continue;
        // Screen pixels become canvas units: at scale 2, pixel 300 is unit 150. The inverse
        // transform below then takes the point into the element's own space, so turned elements
        // are tested by their real shape.
        const Vec2 p = screen / n.scale;
        if (n.clipped && !n.clip.contains(p)) continue;
        if (n.frame.rect.contains(n.frame.toCanvas.inverse().point(p))) return &n;
    }
    return nullptr;
}

// Climbs from the target to the first enabled control, looking at the root canvas itself before
// stopping. A control that is enabled but not interactable is still returned, so it shields any
// control above it. A null object gives nullptr.
Selectable* UISystem::controlFor(Object* o) const {
    for (; o; o = o->parent()) {
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->isRoot()) break;
    }
    return nullptr;
}

UIScrollArea* UISystem::scrollAreaFor(Object* o) const {
    for (; o; o = o->parent()) {
        if (UIScrollArea* s = o->getComponent<UIScrollArea>(); s && s->isActiveAndEnabled())
            return s;
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->isRoot()) break;
    }
    return nullptr;
}

Object* UISystem::targetAt(Vec2 screen) {
    ensureLayout();
    const Node* n = hit(screen);
    return n ? n->object : nullptr;
}

// --- the pointer phase --------------------------------------------------------------------------

void UISystem::pointerPhase() {
    ensureLayout();
    handlePointer();
    handleKeys();
}

void UISystem::handlePointer() {
    Input& in = engine_.input();
    const Vec2 p = in.pointerPosition();
    const Node* h = hit(p);
    // The object is taken out of the node now: a handler called below may cause a new layout,
    // after which `h` may only be compared with null.
    Object* target = h ? h->object : nullptr;
    Selectable* control = controlFor(target);
    in.setPointerOverUI(h != nullptr);
    hovered_ = control;

    if (pendingWheel_ != Vec2{}) {
        if (UIScrollArea* s = scrollAreaFor(target)) s->wheel(pendingWheel_);
        // Dropped even when no scroll area was under the pointer, so old wheel steps do not move
        // an area reached later.
        pendingWheel_ = {};
    }

    // A pressed control that was switched off mid-press loses its press quietly.
    if (Selectable* s = pressed_.get(); s && !s->isActiveAndEnabled()) {
        s->pointerCancel();
        pressed_.reset();
    }

    if (in.pointerDown()) {
        pressOnUI_ = h != nullptr;
        if (pressOnUI_) in.setPointerTakenByUI(true);
        // A press anywhere but on the edited field ends the edit, including a press on no control
        // at all.
        if (UITextInput* field = editing_.get();
            field && static_cast<Selectable*>(field) != control)
            field->endEdit();
        pressed_.reset();
        scrolling_ = false;
        // Chosen once from where the press began, so a drag that leaves the area keeps scrolling
        // it. It is set even when the control cannot be pressed, so a list can be dragged by a
        // disabled button.
        scroll_ = scrollAreaFor(target);
        pressStart_ = lastPointer_ = p;
        if (control && control->isInteractable()) {
            pressed_ = control;
            setFocus(control, false);
            control->pointerDown(p);
        }
        return;
    }
    if (in.pointerHeld()) {
        Selectable* s = pressed_.get();
        UIScrollArea* area = scroll_.get();
        if (area && !scrolling_ && (!s || !s->keepsDrag()) &&
            Vec2::distance(p, pressStart_) > dragThreshold) {
            scrolling_ = true;
            // Example: pressed at x 100 with a threshold of 12, the drag starts at 113 and scrolls
            // by 13, not just by the last frame's step.
            lastPointer_ = pressStart_;  // the content follows the whole drag, threshold included
            if (s) {
                // The control gives up its press, so letting go after a scroll does not count as a
                // click.
                s->pointerCancel();
                pressed_.reset();
                s = nullptr;
            }
        }
        if (scrolling_ && area)
            area->dragBy(p - lastPointer_);
        else if (s)
            s->pointerDrag(p);
        lastPointer_ = p;
    }
    if (in.pointerUp()) {
        if (pressOnUI_ || h) in.setPointerTakenByUI(true);
        if (Selectable* s = pressed_.get()) {
            // Cleared before the calls, so a handler run by the release no longer finds the
            // control pressed. The extra drag brings the control to the release point before it
            // hears of the release.
            pressed_.reset();
            s->pointerDrag(p);
            s->pointerUp(p, control == s);
        }
        scroll_.reset();
        scrolling_ = false;
        pressOnUI_ = false;
    }
}

void UISystem::handleKeys() {
    const Input& in = engine_.input();
    if (UITextInput* field = editing_.get()) {
        // The return below also keeps this same Enter from submitting the focused field and
        // opening the edit again.
        if (in.keyDown(Key::Enter)) field->endEdit();
        return;  // arrows and Enter belong to the text while typing
    }
    struct Arrow {
        Key key;
        MoveDirection dir;
    };
    constexpr Arrow kArrows[] = {{Key::Left, MoveDirection::Left},
                                 {Key::Right, MoveDirection::Right},
                                 {Key::Up, MoveDirection::Up},
                                 {Key::Down, MoveDirection::Down}};
    for (const Arrow& a : kArrows) {
        if (!in.keyDown(a.key)) continue;
        Selectable* f = focused_.get();
        if (f && f->isActiveAndEnabled()) {
            focusByKeys_ = true;
            // True means the control used the arrow itself, as a slider does for a step, so the
            // focus stays.
            if (f->move(a.dir)) continue;
            if (Selectable* next = f->findSelectable(a.dir)) setFocus(next, true);
            continue;
        }
        // Nothing focused yet: the first control of the UI, in drawing order.
        for (const Node& n : nodes_) {
            // Leaving the loop right after setFocus matters: its callbacks could lead to a new
            // layout, which would invalidate the iteration.
            Selectable* s = n.object->getComponent<Selectable>();
            if (s && s->isInteractable() && s->navigation.mode != NavigationMode::None) {
                setFocus(s, true);
                break;
            }
        }
    }
    // Space too: what a keyboard presses a focused button with, and what most access
    // switches send.
    if (in.keyDown(Key::Enter) || in.keyDown(Key::Space)) {
        Selectable* f = focused_.get();
        if (f && f->isInteractable()) {
            focusByKeys_ = true;
            f->submit();
        }
    }
}

// --- focus and text -----------------------------------------------------------------------------

Selectable* UISystem::focused() const {
    return focused_.get();
}

void UISystem::setFocus(Selectable* s, bool byKeys) {
    // Set before the early return, so pressing a control that already has key focus still hides
    // the ring.
    focusByKeys_ = byKeys;
    Selectable* old = focused_.get();
    if (old == s) return;
    // Changed before the callbacks, so either control sees the new focus if it asks; the old one
    // is told first.
    focused_ = s;
    if (old) old->focusChanged(false);
    if (s) s->focusChanged(true);
}

UITextInput* UISystem::editingField() const {
    return editing_.get();
}

void UISystem::textEditingChanged(UITextInput* field, bool editing) {
    UITextInput* current = editing_.get();
    if (editing) {
        // The previous field is ended before the new one is stored. If ending it reports back
        // here, the hook gets false first and then true, leaving text input open for the new
        // field.
        if (current && current != field) current->endEdit();
        editing_ = field;
        if (textInputHook_) textInputHook_(true);
    } else if (current == field) {
        editing_.reset();
        if (textInputHook_) textInputHook_(false);
    }
}

void UISystem::typeText(std::string_view utf8) {
    if (UITextInput* f = editing_.get()) f->insert(utf8);
}

void UISystem::eraseCharacter() {
    if (UITextInput* f = editing_.get()) f->eraseLast();
}

void UISystem::sceneUnloading() {
    // Must run before editing_ is reset, which is what it tests. The lists are then emptied
    // because they point into the scene, and laidOut_ makes the next use lay out from nothing.
    if (editing_ && textInputHook_) textInputHook_(false);
    editing_.reset();
    focused_.reset();
    pressed_.reset();
    hovered_.reset();
    scroll_.reset();
    scrolling_ = pressOnUI_ = false;
    nodes_.clear();
    groups_.clear();
    graphics_.clear();
    canvases_.clear();
    clipObjects_.clear();
    laidOut_ = false;
}

// --- drawing ------------------------------------------------------------------------------------

void UISystem::refreshControls() {
    const float dt = engine_.clock().unscaledDeltaTime();
    const Selectable* focus = focused_.get();
    const Selectable* hover = hovered_.get();
    const double now = engine_.clock().unscaledTime();
    for (Selectable* s : engine_.enabled<Selectable>()) {
        s->advancePressAnimation(dt);
        if (UIGraphic* g = s->targetGraphic.get())
            g->setStateTint(s->stateColor(s == hover, s == focus));
        s->refreshVisuals(now);
    }
}

void UISystem::submitScreenItems(DrawList& out) {
    // Has to come before the layout check: press animations and slider handles change here, and
    // the check then picks them up for this same picture.
    refreshControls();
    ensureLayout();
    const Node* focusNode = nullptr;
    const Selectable* focus = focused_.get();
    for (const Node& n : nodes_) {
        if (focus && &focus->object() == n.object) focusNode = &n;
        for (std::uint32_t gi = 0; gi < n.graphicCount; ++gi) {
            UIGraphic* g = graphics_[n.firstGraphic + gi];
            // A graphic may add any number of items, so the ones it added are found by index from
            // here on and given the element's clip and scale.
            const std::size_t first = out.items().size();
            out.begin(n.layer, 0, DrawSpace::Screen);
            UIDrawContext ctx;
            ctx.frame = n.drawFrame;
            ctx.alpha = n.alpha;
            // The absolute value keeps the scale positive for mirrored elements.
            ctx.scale = std::fabs(n.drawFrame.toCanvas.scale().y);
            g->drawUI(out, ctx);
            auto& items = out.items();
            for (std::size_t i = first; i < items.size(); ++i) {
                items[i].bakeKey = g;
                items[i].screenScale = n.scale;
                items[i].hasClip = n.clipped;
                items[i].clipMin = n.clip.min;
                items[i].clipMax = n.clip.max;
            }
        }
    }
    // The focus ring: only for focus moved by keys or a gamepad, where nothing else shows
    // which control Enter would press.
    if (focusNode && focusByKeys_ && focusRingWidth > 0 && focus->isInteractable() &&
        focusNode->alpha > 0) {
        const UIFrame& f = focusNode->drawFrame;
        // Clear of the control's own outline, the band's middle this far outside it.
        const float pad = focusRingWidth * 0.5f + focusRingEdge + 3;
        // With the default width 12 and edge 3 the pad is 12, so a 100 by 40 control gets a 124 by
        // 64 ring with a corner of 12.8.
        const Vec2 size = f.rect.size() + Vec2{2 * pad, 2 * pad};
        // Built on the control's drawn transform, so the ring turns, scales and shrinks with it.
        const Affine2 centre =
            f.toCanvas * Affine2{1, 0, 0, 1, f.rect.center().x, f.rect.center().y};
        const float corner = std::min(size.x, size.y) * 0.2f;
        out.begin(focusNode->layer, 0, DrawSpace::Screen);
        auto band = [&](Color c, float width) {
            DrawItem& d = out.roundedBox(centre, size, corner, {0, 0, 0, 0},
                                         c.withAlpha(c.a * focusNode->alpha), width);
            d.screenScale = focusNode->scale;
            d.hasClip = focusNode->clipped;
            d.clipMin = focusNode->clip.min;
            d.clipMax = focusNode->clip.max;
        };
        // The dark band goes first and wider, 12 + 2 * 3 = 18, so the bright band of 12 drawn over
        // its middle leaves 3 showing on each side.
        if (focusRingEdge > 0) band(focusRingEdgeColor, focusRingWidth + 2 * focusRingEdge);
        band(focusRingColor, focusRingWidth);
    }
}

}  // namespace platform
