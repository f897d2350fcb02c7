/*
 * Corrects the marker's height and angle every frame, so that its parent's turning does not tilt
 * it. The direction it shows is kept apart from this, in the rotation of its first child.
 */
#include "vehicles/ObjectModeIndicatorController.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(ObjectModeIndicatorController) {
    f.field("offset", &ObjectModeIndicatorController::offset);
    f.op("FaceDown", &ObjectModeIndicatorController::FaceDown);
    f.op("FaceUp", &ObjectModeIndicatorController::FaceUp);
}

void ObjectModeIndicatorController::update() {
    platform::Object& self = object();
    platform::Object* parent = self.parent();
    if (!parent) return;
    const platform::Vec3 p = parent->position();
    const platform::Vec3 own = self.position();
    // Only y is replaced: a parent at y 5 with offset 2 gives 7, while x and z stay as they are.
    self.setPosition(platform::Vec3{own.x, p.y + offset, own.z});
    self.setRotation(0);
}

void ObjectModeIndicatorController::faceChild(float degrees) {
    const auto& kids = object().children();
    // A marker without children ignores the call.
    if (!kids.empty()) kids.front()->setRotation(degrees);
}

void ObjectModeIndicatorController::FaceDown() {
    faceChild(270);
}
void ObjectModeIndicatorController::FaceUp() {
    faceChild(90);
}

}  // namespace wheelwise
