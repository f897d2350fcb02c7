// Arrow-key and gamepad navigation of one menu button: for each direction a list of
// candidates, best first. One frame after the button is enabled (when the panel's other
// controls have been switched on or off), the first candidate that is set and active becomes
// the button's neighbour in that direction; a direction without one keeps what it had.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Selectable;
}

namespace wheelwise {

class UINavigationController : public platform::Component {
public:
    std::vector<platform::Ref<platform::Selectable>> up, down, left, right;

    // Builds the button's explicit neighbours from the candidates now.
    void rebuild();

    void onEnable() override;

private:
    platform::Sequence rebuildNextFrame();
};

}  // namespace wheelwise
