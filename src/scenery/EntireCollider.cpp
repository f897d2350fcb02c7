/*
 * Turns collectible contacts into the `disableDrag` flag of the camera's drag component: entering
 * sets it, leaving clears it. start() finds that component once, and both handlers work through
 * the stored reference.
 */
#include "scenery/EntireCollider.h"

#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "vehicles/DragRigidbody2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(EntireCollider) {}

void EntireCollider::start() {
    // With no tagged camera dragger_ stays empty, which ends in the same warning as a camera
    // without the component.
    if (platform::Object* cam = engine().findWithTag("MainCamera"))
        dragger_ = cam->getComponent<DragRigidbody2D>();
    if (dragger_) {
        platform::Log::info("EntireCollider: found the drag on the main camera");
    } else {
        platform::Log::warning("EntireCollider on '" + object().path() +
                               "': no DragRigidbody2D on the main camera");
    }
}

void EntireCollider::onTriggerEnter2D(platform::Collider2D& other) {
    DragRigidbody2D* d = dragger_.get();
    // `other` may be one collider of several, so the Collectible is looked for on its body.
    if (!d || !componentOnBody<Collectible>(other)) return;
    d->disableDrag = true;
    platform::Log::info("DISABLE");
}

void EntireCollider::onTriggerExit2D(platform::Collider2D& other) {
    DragRigidbody2D* d = dragger_.get();
    if (!d || !componentOnBody<Collectible>(other)) return;
    d->disableDrag = false;
}

}  // namespace wheelwise
