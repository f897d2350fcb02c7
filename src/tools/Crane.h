// The crane's tool as the action button uses it: a press swings the wrecking ball. The ball
// is its own component; the crane asks it to swing through the operation it registers
// ("Swing"), so a crane whose ball is missing simply does nothing.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Rigidbody2D;
}

namespace wheelwise {

class Crane : public platform::Component {
public:
    platform::Ref<platform::Object> wBall;                        // the wrecking ball
    std::vector<platform::Ref<platform::Rigidbody2D>> armBodies;  // the arm and chain bodies

    void SwingBall();
};

}  // namespace wheelwise
