/*
 * Pins an arrow to one side of the camera's view. start() looks the camera up once by tag, and
 * update() turns a fixed viewport point into a world position.
 */
#include "scenery/ArrowIndicator.h"

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(ArrowIndicator) {
    f.field("posRight", &ArrowIndicator::posRight);
    f.field("posLeft", &ArrowIndicator::posLeft);
    f.field("isRight", &ArrowIndicator::isRight);
    f.field("skip", &ArrowIndicator::skip);
    f.op("SetSkip", &ArrowIndicator::SetSkip);
    f.op("SetIsRight", &ArrowIndicator::SetIsRight);
}

void ArrowIndicator::start() {
    if (platform::Object* o = engine().findWithTag("MainCamera"))
        mainCamera_ = o->getComponent<platform::Camera>();
    if (!mainCamera_)
        platform::Log::warning("ArrowIndicator on '" + object().path() +
                               "': no main camera; the arrow stays where it is");
}

// Recomputed each frame because the world position of a viewport point changes as the camera
// moves. Without a camera, or with skip set, the last position stays.
void ArrowIndicator::update() {
    if (skip) return;
    platform::Camera* cam = mainCamera_.get();
    if (!cam) return;
    const platform::Vec2 v = isRight ? kRightEdge : kLeftEdge;
    object().setPosition(cam->viewportToWorldPoint({v.x, v.y, 1}));
}

}  // namespace wheelwise
