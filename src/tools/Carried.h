// A load a tool holds (a can on the garbage truck's arm, a load on the helicopter's hook, an
// item on the fire truck's ladder) is a child of the tool's object but keeps a kinematic body
// of its own, and the physics does not drag a child body along with its parent. So the tool
// puts it back on its anchor every physics step (before the world step) and once more before
// drawing. Setting an unchanged pose is skipped, so a still load costs nothing. The load's
// body is kept awake: a sleeping kinematic body placed against a sleeping one meets nothing.
#pragma once

#include "platform/Object.h"
#include "platform/Rigidbody2D.h"

namespace wheelwise {

inline void holdAt(platform::Object& load, const platform::Object& anchor) {
    const platform::Vec3 at = anchor.position();
    const platform::Vec3 p = load.position();
    const float r = anchor.rotation();
    const bool moved = p.x != at.x || p.y != at.y || load.rotation() != r;
    if (p.x != at.x || p.y != at.y) load.setPosition(platform::Vec3{at.x, at.y, p.z});
    if (load.rotation() != r) load.setRotation(r);
    if (!moved) return;
    if (auto* body = load.getComponent<platform::Rigidbody2D>(); body && !body->isAwake())
        body->wakeUp();
}

}  // namespace wheelwise
