/*
 * Moves its own object towards a target at each physics step, then clamps the result to the
 * terrain. start measures the terrain's ends and the main camera's view size once, and fixedUpdate
 * relies on them, so later changes of terrain or zoom are not followed.
 */
#include "vehicles/CameraFollow2D.h"

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/HillTerrain.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(CameraFollow2D) {
    f.field("target", &CameraFollow2D::target);
    f.field("delay", &CameraFollow2D::delay);
    f.field("distance", &CameraFollow2D::distance);
}

// With bounds 0 and 100 and a width of 20, x = 5 gives 10 and x = 97 gives 90.
float CameraFollow2D::clampX(float x, float lo, float hi, float width) noexcept {
    if (x < lo + width / 2) x = lo + width / 2;
    if (x > hi - width / 2) x = hi - width / 2;
    return x;
}

void CameraFollow2D::start() {
    // The terrain's ends: the leftmost start and the rightmost end of all its pieces.
    bool any = false;
    for (platform::HillTerrain* t : engine().findObjectsOfType<platform::HillTerrain>()) {
        if (t->profile().empty()) continue;
        // The first piece replaces the initial zeros outright; otherwise a terrain from 50 to 200
        // would seem to start at 0.
        minX = any ? std::min(minX, t->leftmostX()) : t->leftmostX();
        maxX = any ? std::max(maxX, t->rightmostX()) : t->rightmostX();
        any = true;
    }
    if (!any) platform::Log::warning("CameraFollow2D: no hill terrain in the scene");
    cam_ = platform::Camera::main(engine());
    if (platform::Camera* c = cam_.get()) {
        height_ = 2 * c->orthographicSize;
        width_ = height_ * c->aspect();
    }
}

void CameraFollow2D::fixedUpdate() {
    platform::Object* t = target.get();
    if (!t) return;
    platform::Object& self = object();
    const platform::Vec3 goal{t->position().x, t->position().y, t->position().z - distance};
    platform::Vec3 p =
        platform::lerp(self.position(), goal, engine().clock().fixedDeltaTime() * delay);
    // The bottom of the world is y = 0, so the centre must stay at least half a view height above
    // it.
    if (p.y < height_ / 2) {
        // Searched for again only while no camera is cached or the cached one sits on another
        // object.
        if (!own_ || &own_->object() != &self) own_ = self.getComponent<platform::Camera>();
        const platform::Camera* own = own_.get();
        p.y = own ? own->orthographicSize : height_ / 2;
    }
    p.x = clampX(p.x, minX, maxX, width_);
    self.setPosition(p);
}

}  // namespace wheelwise
