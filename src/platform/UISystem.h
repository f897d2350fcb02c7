// The UI module: lays out every canvas once per frame, gives the pointer to the UI before
// the world, moves focus with the arrow keys / d-pad, and draws the UI as screen items.
//
// Pointer (in the engine's pointer phase, before the world's touch moments):
//  - the target is the topmost graphic with raycastTarget under the pointer, in a subtree
//    whose panel groups block touches, inside any scroll viewport that clips it;
//  - a press on a target takes the pointer (Input::pointerTakenByUI), so the world's touch
//    moments do not fire; so does the release of a press that began on the UI;
//  - the control is the first Selectable on the target or above it; if it is interactable
//    it is pressed, focused, dragged while the pointer is held, and released (a click only
//    when released over it); a scroll area above it takes the drag once the pointer has moved
//    dragThreshold pixels, unless the control keeps drags (sliders);
//  - Input::pointerOverUI says whether the pointer is over a target this frame.
// Keys: arrows move focus (or step a focused slider), Enter or Space submits the focused control
// (click, toggle, start/end text editing); with no focus, an arrow focuses the first control.
// Text editing: the window's typed text goes to typeText / eraseCharacter.
//
// Layout: one layout serves the pointer and the drawing, and is made again only when something
// it was made from changed — a UI component switched on, off, added or destroyed (the engine's
// lists of enabled components), an object of the tree moved, turned, scaled or given another
// parent, a UIRect's or panel group's fields, a control's press animation, a canvas's scale
// (the screen size) or order, a scroll area's viewport. Scene code may change any of these
// between the pointer phase and the drawing: the drawing then lays out again, so the pointer
// and the picture always see the layout of their moment.
// Cost per frame with nothing changed: a check of each laid-out element (no casts, no walk of
// the scene); canvases, scroll areas and controls come from the engine's lists.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "EngineModule.h"
#include "Handle.h"
#include "Math.h"
#include "Renderer.h"
#include "UIRect.h"

namespace platform {

class Canvas;
class Engine;
class Object;
class Selectable;
class UIGraphic;
class UIPanelGroup;
class UIScrollArea;
class UITextInput;

class UISystem : public EngineModule, public ScreenDrawSource {
public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    float dragThreshold = 12;  // screen pixels a press moves before a scroll area takes it
    // The ring shown round a control focused by keys or a gamepad: a bright band with a dark
    // edge on both sides, so it shows on light panels and on dark ones alike.
    Color focusRingColor{1.0f, 0.78f, 0.1f, 1};
    Color focusRingEdgeColor{0.17f, 0.13f, 0.2f, 1};
    float focusRingWidth = 12;  // canvas units of the bright band; 0 hides the ring
    float focusRingEdge = 3;    // canvas units of dark on each side of it

    void pointerPhase() override;
    void submitScreenItems(DrawList& out) override;
    void sceneUnloading() override;

    // --- focus -------------------------------------------------------------------------------
    [[nodiscard]] Selectable* focused() const;
    // `byKeys`: the focus came from keys or a gamepad (the focus ring shows).
    void setFocus(Selectable* s, bool byKeys = false);

    // --- text entry (fed by the window, or by tests) --------------------------------------------
    void typeText(std::string_view utf8);
    void eraseCharacter();
    [[nodiscard]] UITextInput* editingField() const;
    // The window starts and stops the platform's text input (on-screen keyboard) with this.
    void setTextInputHook(std::function<void(bool)> hook) { textInputHook_ = std::move(hook); }
    void textEditingChanged(UITextInput* field, bool editing);

    // Mouse-wheel steps since the last frame (positive y: away from the player).
    void scrollWheel(Vec2 steps) { pendingWheel_ += steps; }

    // --- queries -------------------------------------------------------------------------------
    // Layouts made so far (one whenever what the last one was made from changed).
    [[nodiscard]] std::uint64_t layouts() const noexcept { return layouts_; }
    // The object of the topmost pointer target at a screen point (origin bottom left), or
    // nullptr. Lays the UI out afresh.
    [[nodiscard]] Object* targetAt(Vec2 screen);

private:
    struct Node {
        Object* object = nullptr;
        UIFrame frame;      // for the pointer
        UIFrame drawFrame;  // as drawn: with the press animation of the controls above
        float alpha = 1;
        float scale = 1;  // screen pixels per canvas unit
        bool blocks = true;
        bool clipped = false;
        UIBox clip;  // canvas units
        int layer = 0;
        // What the layout was made from, to tell whether it still holds.
        const Object* parent = nullptr;
        std::uint64_t chain = 0;
        const UIRect* rect = nullptr;
        Vec2 rectFields[5]{};
        const Selectable* selectable = nullptr;
        float press = 0;
        std::uint32_t firstGroup = 0, groupCount = 0;      // into groups_
        std::uint32_t firstGraphic = 0, graphicCount = 0;  // into graphics_
        // The tree: the nearest element above (-1: none, the frame it hangs in is `outer`)
        // and the end of this element's subtree in nodes_ (they are in tree order).
        std::int32_t parentNode = -1;
        std::uint32_t end = 0;
        UIFrame outer;
        bool pressedChain = false;  // this or a control above is drawn pressed
        bool clips = false;         // a scroll area's viewport
    };
    struct GroupState {
        const UIPanelGroup* group;
        float alpha;
        bool blocks, ignoreParent;
    };
    struct CanvasState {
        const Canvas* canvas;
        float scale;
        Vec2 size;
        int order;
    };
    struct WalkState {
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        bool pressed = false;  // a control above is drawn pressed
        UIBox clip;
    };
    // Lays the UI out unless the last layout still holds; where only elements moved (their
    // object, their UIRect's fields, a press animation), only their subtrees are laid out.
    void ensureLayout();
    enum class Holds : std::uint8_t { Yes, Moved, No };
    [[nodiscard]] Holds layoutHolds();
    void layout();
    void visit(Object& o, const UIFrame& parent, const UIFrame& parentDrawn, WalkState st,
               float scale, int layer, bool isRoot, std::int32_t parentNode);
    void relayoutSubtree(std::uint32_t first);
    [[nodiscard]] std::uint64_t membershipVersion() const;
    [[nodiscard]] const Node* hit(Vec2 screen) const;
    [[nodiscard]] Selectable* controlFor(Object* o) const;
    [[nodiscard]] UIScrollArea* scrollAreaFor(Object* o) const;
    void handlePointer();
    void handleKeys();
    void refreshControls();

    Engine& engine_;
    std::vector<Node> nodes_;
    std::vector<GroupState> groups_;
    std::vector<UIGraphic*> graphics_;
    std::vector<CanvasState> canvases_;
    std::vector<const Object*> clipObjects_;
    std::vector<std::uint32_t> moved_;  // elements whose own inputs changed
    bool laidOut_ = false;
    std::uint64_t layouts_ = 0;
    std::uint64_t laidOutVersion_ = 0;
    Ref<Selectable> focused_, pressed_, hovered_;
    Ref<UIScrollArea> scroll_;
    Ref<UITextInput> editing_;
    bool focusByKeys_ = false;
    bool scrolling_ = false;
    bool pressOnUI_ = false;
    Vec2 pressStart_{}, lastPointer_{};
    Vec2 pendingWheel_{};
    std::function<void(bool)> textInputHook_;
};

}  // namespace platform
