/*
 * Keeps the in-reach state in the object's tag, so nothing is stored here. Each change first
 * checks for the opposite tag, which leaves objects with other tags untouched.
 */
#include "jobs/DraggableRadius.h"

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Object.h"

namespace wheelwise {

WHEELWISE_REGISTER(DraggableRadius) {}

void DraggableRadius::onTriggerEnter2D(platform::Collider2D& other) {
    if (other.object().compareTag("DragPassive")) other.object().setTag("DragActive");
}

void DraggableRadius::onTriggerExit2D(platform::Collider2D& other) {
    if (other.object().compareTag("DragActive")) other.object().setTag("DragPassive");
}

}  // namespace wheelwise
