/*
 * Turns pointer presses and releases into calls on the components of one world object. A press is
 * hit-tested through the main camera and the physics world, and pressed_ holds the object found
 * until the release.
 */
#include "TouchDispatcher.h"

#include <vector>

#include "Camera.h"
#include "Collider2D.h"
#include "Engine.h"
#include "PhysicsWorld.h"

namespace platform {

Object* TouchDispatcher::objectAt(Vec2 screen) const {
    Camera* cam = Camera::main(engine_);
    PhysicsWorld* physics = engine_.module<PhysicsWorld>();
    if (!cam || !physics) return nullptr;
    Collider2D* c = physics->overlapPoint(cam->screenToWorld(screen));
    return c ? &c->object() : nullptr;
}

void TouchDispatcher::send(Object& o, bool down) {
    // Works on a copy of the list, because a handler may add components while it is being walked.
    std::vector<Component*> comps;
    for (auto& c : o.components()) comps.push_back(c.get());
    for (Component* c : comps) {
        // Checked before each call, since the previous handler may have destroyed or deactivated
        // the object.
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (down) {
            c->onTouchDown();
        } else {
            c->onTouchUp();
        }
    }
}

void TouchDispatcher::pointerPhase() {
    // One dispatcher per engine: a second one added by mistake would send every touch twice.
    if (engine_.module<TouchDispatcher>() != this) return;
    Input& in = engine_.input();
    if (in.pointerDown() && !in.pointerTakenByUI()) {
        if (Object* o = objectAt(in.pointerPosition())) {
            pressed_ = o;
            send(*o, true);
        }
    }
    // Handled after the press, so a press and release arriving together both get through.
    if (in.pointerUp()) {
        if (Object* o = pressed_.get()) send(*o, false);
        pressed_.reset();
    }
}

}  // namespace platform
