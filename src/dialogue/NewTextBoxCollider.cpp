/*
 * Starts a message when a body tagged "Event" enters the trigger.
 */
#include "dialogue/NewTextBoxCollider.h"

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

void NewTextBoxCollider::onTriggerEnter2D(platform::Collider2D& other) {
    if (!other.object().compareTag("Event") || !doPlay_) return;
    NewTextBoxMessage* message = text.get();
    if (!message) {
        platform::Log::warning("NewTextBoxCollider on '" + object().name() + "' has no message");
        return;
    }
    message->StartTextBox();
    // Cleared only after the message was found, so an entry without one does not use up the single
    // play. A message the box refuses does use it up.
    if (playOnce) doPlay_ = false;
}

WHEELWISE_REGISTER(NewTextBoxCollider) {
    f.field("text", &NewTextBoxCollider::text);
    f.field("playOnce", &NewTextBoxCollider::playOnce);
}

}  // namespace wheelwise
