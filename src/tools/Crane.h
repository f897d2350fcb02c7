// The crane's tool as the action button uses it: a press (c_swing) swings the wrecking ball.
// RigidManagement makes the arm and chain bodies kinematic (false) or dynamic (true): a tunnel
// holds them still while it moves the crane, so the chain comes out as it went in.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Rigidbody2D;
}

namespace wheelwise {

class WreckingBall;

class Crane : public platform::Component {
public:
    platform::Ref<WreckingBall> wBall;                            // the wrecking ball
    std::vector<platform::Ref<platform::Rigidbody2D>> armBodies;  // the arm and chain bodies

    void SwingBall();
    void RigidManagement(bool doEnable);
};

}  // namespace wheelwise
