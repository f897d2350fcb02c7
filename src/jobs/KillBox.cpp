/*
 * Shifts a deliverable by a fixed offset when it enters, rather than sending it to a set point.
 * The offset is worked out from dir once, in start, and reused for every entry, so changing dir
 * later has no effect.
 */
#include "jobs/KillBox.h"

#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(KillBox) {
    f.field("dir", &KillBox::dir);
}

platform::Vec2 KillBox::push(KillBoxDirection d) noexcept {
    switch (d) {
        case KillBoxDirection::below:
            return {0, 30};
        case KillBoxDirection::above:
            return {0, -70};
        case KillBoxDirection::right:
            return {-30, 0};
        case KillBoxDirection::left:
            return {30, 0};
        case KillBoxDirection::tunnel_left:
            return {40, 10};
        case KillBoxDirection::tunnel_right:
            return {-40, 10};
    }
    return {};
}

void KillBox::start() {
    const platform::Vec2 p = push(dir);
    modifierX = p.x;
    modifierY = p.y;
}

void KillBox::onTriggerEnter2D(platform::Collider2D& other) {
    if (!bodyTagged(other, "Deliver")) return;
    platform::Object& body = bodyObject(other);
    // Both layers are checked because the collider may sit on a child whose layer differs from the
    // body's.
    if (body.layer() == kLayerCarried || other.object().layer() == kLayerCarried) return;
    const platform::Vec3 p = body.position();
    // With below, y -12 becomes 18; z is kept.
    body.setPosition(platform::Vec3{p.x + modifierX, p.y + modifierY, p.z});
}

}  // namespace wheelwise
