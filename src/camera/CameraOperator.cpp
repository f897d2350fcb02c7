/*
 * Plays one camera shot and passes on to the next. CameraEvent, called by the trigger or by
 * another operator, points the camera away and starts the EndCamera sequence, which waits, gives
 * the camera back and calls finish. The "Track" tag moves along with the camera's target when
 * panning.
 */
#include "camera/CameraOperator.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "vehicles/FollowPlayer.h"

namespace wheelwise {

WHEELWISE_REGISTER(CameraOperator) {
    f.field("destinationObj", &CameraOperator::destinationObj);
    f.field("enablePan", &CameraOperator::enablePan);
    f.field("holdTime", &CameraOperator::holdTime);
    f.field("nextEvent", &CameraOperator::nextEvent);
    f.op("CameraEvent", &CameraOperator::CameraEvent);
}

void CameraOperator::start() {
    cam = engine().findWithTag("MainCamera");
    playerTracker = engine().findWithTag("Track");
    if (!cam)
        platform::Log::warning("CameraOperator on '" + object().path() +
                               "': no main camera; its shot will be skipped");
}

void CameraOperator::onTriggerEnter2D(platform::Collider2D& other) {
    if (bodyTagged(other, "Player")) CameraEvent();
}

FollowPlayer* CameraOperator::follower() const {
    platform::Object* c = cam.get();
    return c ? c->getComponent<FollowPlayer>() : nullptr;
}

void CameraOperator::CameraEvent() {
    // A shot can be asked for by trigger and by chain; a removed operator ignores it.
    if (destroyed()) return;
    platform::Object* point = destinationObj.get();
    FollowPlayer* follow = follower();
    if (!point || !follow) {
        platform::Log::warning("CameraOperator on '" + object().path() + "': no " +
                               (point ? "following camera" : "point to show") + "; shot skipped");
        // A skipped shot still starts the next one and removes this operator.
        finish();
        return;
    }
    platform::Log::info("Camera shot: " + object().name());
    if (enablePan) {
        // What the camera follows now is the vehicle's focus (unless a shot already runs).
        if (platform::Object* now = follow->player.get();
            now && now != point && now->compareTag("Track"))
            playerTracker = now;
        if (platform::Object* tracker = playerTracker.get()) {
            tracker->setTag("Untagged");
        } else {
            platform::Log::warning("CameraOperator on '" + object().path() +
                                   "': no camera focus (\"Track\") to hand back to");
        }
        point->setTag("Track");
        follow->player = point;
    } else {
        // EndCamera switches tracking on again, whichever way the shot was made.
        follow->enableTrack = false;
        cam->setPosition(platform::Vec3{point->position().x, point->position().y, -10});
    }
    startSequence("EndCamera", EndCamera());
}

platform::Sequence CameraOperator::EndCamera() {
    co_await platform::seconds(holdTime);
    platform::Log::info("Out of wait");
    // Looked up again, as the camera may have gone during the wait; the chain goes on regardless.
    if (FollowPlayer* follow = follower()) {
        follow->enableTrack = true;
        if (enablePan) {
            if (platform::Object* tracker = playerTracker.get()) tracker->setTag("Track");
            // The point must lose the tag before the search below, which could otherwise return
            // the point itself.
            if (platform::Object* point = destinationObj.get()) point->setTag("Untagged");
            follow->player = engine().findWithTag("Track");
        }
    }
    // Last, so that the next shot finds the camera and the tag already given back.
    finish();
}

void CameraOperator::finish() {
    // An operator linked to itself would otherwise call itself without end.
    if (CameraOperator* next = nextEvent.get(); next && next != this) next->CameraEvent();
    engine().destroy(&object());
}

}  // namespace wheelwise
