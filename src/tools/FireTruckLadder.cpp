/*
 * Takes one item at a time through two chained sequences: the trigger claims it in carrying,
 * MoveFromTo slides it to the destination, and PrepareJobEnd destroys it after a wait. carrying
 * doubles as the busy mark that turns further items away, while riding_ tells the update methods
 * when to pin the item in place.
 */
#include "tools/FireTruckLadder.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "tools/Carried.h"

namespace wheelwise {

WHEELWISE_REGISTER(FireTruckLadder) {
    f.field("ladderCollider", &FireTruckLadder::ladderCollider);
    f.field("destination", &FireTruckLadder::destination);
    f.field("onRescued", &FireTruckLadder::onRescued);
}

void FireTruckLadder::onTriggerEnter2D(platform::Collider2D& other) {
    if (!bodyTagged(other, "LadderItem") || carrying) return;
    platform::Object& item = bodyObject(other);
    carrying = &item;
    // MoveFromTo returns at once if moving is set and leaves it set when it ends, so without this
    // a later item would not be pulled.
    moving = false;
    riding_ = false;
    const platform::Object* to = destination.get();
    const platform::Vec2 from = item.position().xy();
    startSequence("MoveFromTo", MoveFromTo(from, to ? to->position().xy() : from, kPullSeconds));
}

platform::Sequence FireTruckLadder::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB,
                                               float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        if (platform::Object* item = carrying.get())
            item->setPosition(platform::lerp(pointA, pointB, t));
        co_await platform::nextFrame();
        t += engine().clock().deltaTime() / time;
    }
    platform::Object* item = carrying.get();
    if (!item) co_return;
    item->setParent(&object());
    riding_ = true;
    // The loop ends before drawing t = 1: with frames of 0.025 s the last step drawn is 0.75. This
    // covers the rest, and any movement of the destination since the pull began.
    hold();
    startSequence("PrepareJobEnd", PrepareJobEnd());
    onRescued.invoke();
}

platform::Sequence FireTruckLadder::PrepareJobEnd() {
    co_await platform::seconds(kRemoveAfter);
    platform::Log::info("Ladder prepare job end");
    if (platform::Object* item = carrying.get()) engine().destroy(item);
    carrying.reset();
    riding_ = false;
}

void FireTruckLadder::onDisable() {
    // An item still being pulled is not yet a child of the ladder, so it is only forgotten and
    // stays in the scene.
    if (platform::Object* item = carrying.get(); item && riding_) engine().destroy(item);
    carrying.reset();
    riding_ = false;
    moving = false;
}

void FireTruckLadder::hold() {
    platform::Object* item = carrying.get();
    const platform::Object* at = destination.get();
    if (item && at) holdAt(*item, *at);
}

void FireTruckLadder::fixedUpdate() {
    if (riding()) hold();
}

void FireTruckLadder::lateUpdate() {
    if (riding()) hold();
}

}  // namespace wheelwise
