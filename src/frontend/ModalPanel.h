// A panel that, while it shows, puts the controls behind it out of use: every panel group in
// `behind` is made not interactable when the panel is switched on and given back when it is
// switched off. The veil of the panel already stops the pointer; this keeps the arrow keys,
// Enter and a gamepad inside the panel too (no key reaches the start button, or a link of the
// parents' page, under an age gate). Panels nest: a group stays out of use while any panel
// that covers it shows. Closing, the panel gives the key focus back to the control that had
// it before it opened, unless the focus went somewhere that can still be used.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
class UIPanelGroup;
}  // namespace platform

namespace wheelwise {

class ModalPanel : public platform::Component {
public:
    std::vector<platform::Ref<platform::UIPanelGroup>> behind;

    void onEnable() override;
    void onDisable() override;

    // How many showing panels cover this group now.
    [[nodiscard]] static int coveredBy(const platform::UIPanelGroup* group);

private:
    struct Covered {
        platform::Ref<platform::UIPanelGroup> group;
        const platform::UIPanelGroup* key;  // the count's key, even once the group is gone
    };
    std::vector<Covered> covering_;
    platform::Ref<platform::Selectable> focusBefore_;
};

}  // namespace wheelwise
