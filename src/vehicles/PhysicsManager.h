// Freezes bodies around a teleport: the level's listed bodies and the loads riding in a
// dump bed become kinematic while the vehicle is moved, and dynamic again afterwards, so the
// loads keep their place in the bed. One per level, on the object tagged "PhysicsManager".
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Rigidbody2D;
}

namespace wheelwise {

class PhysicsManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::Rigidbody2D>> rigidbodies;    // set in the level
    std::vector<platform::Ref<platform::Rigidbody2D>> dynamicBodies;  // loads in a bed now

    // true: every listed body kinematic; false: dynamic. Empty entries are skipped.
    void ManageComponent(bool doEnable);
    void ManageDynamic(bool doEnable);
    // Appends (a body may be listed twice) / removes the first entry of that body.
    void AddDynamicBody(platform::Rigidbody2D* bod);
    void RemoveDynamicBody(platform::Rigidbody2D* bod);
};

}  // namespace wheelwise
