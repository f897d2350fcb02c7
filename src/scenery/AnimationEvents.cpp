/*
 * Gives animation events operations that hide or destroy scenery objects. Each acts at once on its
 * target through the object or the engine, and no state is kept between calls.
 */
#include "scenery/AnimationEvents.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(AnimationEvents) {
    f.op("DeactivateObject", &AnimationEvents::DeactivateObject);
    f.op("DeactivateSpecificObject", &AnimationEvents::DeactivateSpecificObject);
    f.op("DestroyObject", &AnimationEvents::DestroyObject);
}

void AnimationEvents::DeactivateObject() {
    object().setActive(false);
}

void AnimationEvents::DeactivateSpecificObject(const std::string& toDeactivate) {
    // Found at the event, not per frame: an event fires once in a while.
    platform::Object* target = object().findChild(toDeactivate);
    // The scene is searched only when nothing below this object matches, so an object's own child
    // wins over another of the same name elsewhere.
    if (!target) target = engine().find(toDeactivate);
    if (!target) {
        platform::Log::warning("AnimationEvents on '" + object().path() + "': no object '" +
                               toDeactivate + "' to hide");
        return;
    }
    target->setActive(false);
}

void AnimationEvents::DestroyObject() {
    platform::Log::info("Destroying");
    engine().destroy(&object());
}

}  // namespace wheelwise
