/*
 * Swaps two local poses around a switch-off: awake records the built one, onDisable saves the
 * current one before overwriting it, and the next update restores it.
 */
#include "tools/HingeJointFix.h"

#include "platform/ComponentRegistry.h"
#include "platform/Object.h"

namespace wheelwise {

WHEELWISE_REGISTER(HingeJointFix) {}

void HingeJointFix::awake() {
    initialLocalRotation = object().localRotation();
    initialLocalPosition = object().localPosition();
}

void HingeJointFix::onDisable() {
    platform::Object& o = object();
    localRotationOnDisable = o.localRotation();
    localPositionOnDisable = o.localPosition();
    o.setLocalRotation(initialLocalRotation);
    o.setLocalPosition(initialLocalPosition);
    hasDisabled = true;
}

void HingeJointFix::update() {
    if (!hasDisabled) return;
    // Cleared so the pose is restored once; otherwise every frame would pin the part there.
    hasDisabled = false;
    platform::Object& o = object();
    o.setLocalRotation(localRotationOnDisable);
    o.setLocalPosition(localPositionOnDisable);
}

}  // namespace wheelwise
