// Keeps a level button from leading to a level that is not there yet: when the scene named
// `sceneName` has no file, the button cannot be pressed and `lockedLook` (a padlock over a
// greyed picture) shows; when it exists, `lockedLook` is hidden. Checked once, when the
// button wakes, so a level added to the content opens its button without any other change.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
}

namespace wheelwise {

class LevelButtonLock : public platform::Component {
public:
    std::string sceneName;
    platform::Ref<platform::Selectable> button;  // empty: the control on this object
    platform::Ref<platform::Object> lockedLook;  // may be empty

    [[nodiscard]] bool locked() const noexcept { return locked_; }

    void awake() override;

private:
    bool locked_ = false;
};

}  // namespace wheelwise
