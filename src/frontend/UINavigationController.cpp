/*
 * Fills in a control's four explicit neighbours from lists of candidates, one frame after it is
 * enabled. Each enabling repeats the choice, so the neighbours follow whichever controls are
 * active at that time.
 */
#include "frontend/UINavigationController.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Selectable.h"

namespace wheelwise {

WHEELWISE_REGISTER(UINavigationController) {
    f.field("up", &UINavigationController::up);
    f.field("down", &UINavigationController::down);
    f.field("left", &UINavigationController::left);
    f.field("right", &UINavigationController::right);
}

namespace {
// Unset and inactive candidates are skipped. With an inactive first entry and an active second
// one, the second is taken; with none active, target is left untouched.
void pick(const std::vector<platform::Ref<platform::Selectable>>& candidates,
          platform::Ref<platform::Selectable>& target) {
    for (const auto& c : candidates) {
        platform::Selectable* s = c.get();
        if (s && s->object().activeInHierarchy()) {
            target = s;
            return;
        }
    }
}
}  // namespace

void UINavigationController::onEnable() {
    // Enabling twice within a frame must leave one pending rebuild, not two.
    stopSequence("Rebuild");
    startSequence("Rebuild", rebuildNextFrame());
}

platform::Sequence UINavigationController::rebuildNextFrame() {
    co_await platform::nextFrame();
    rebuild();
}

void UINavigationController::rebuild() {
    platform::Selectable* button = object().getComponent<platform::Selectable>();
    if (!button) {
        platform::Log::warning("UINavigationController on '" + object().name() +
                               "' has no control to steer");
        return;
    }
    // Works on a copy that starts from the present settings, so directions without an active
    // candidate keep their neighbour when it is written back.
    platform::Navigation nav = button->navigation;
    // The neighbours only count in explicit mode; automatic would look for its own.
    nav.mode = platform::NavigationMode::Explicit;
    pick(up, nav.selectOnUp);
    pick(down, nav.selectOnDown);
    pick(left, nav.selectOnLeft);
    pick(right, nav.selectOnRight);
    button->navigation = nav;
}

}  // namespace wheelwise
