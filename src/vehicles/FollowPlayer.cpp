/*
 * Moves the main camera towards a target in fixed steps, or puts it there at once with Warp().
 * start() looks up target and camera by tag, and both ways of moving do nothing while either is
 * missing.
 */
#include "vehicles/FollowPlayer.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"

namespace wheelwise {

WHEELWISE_REGISTER(FollowPlayer) {
    f.field("enableTrack", &FollowPlayer::enableTrack);
    f.field("player", &FollowPlayer::player);
    f.field("panSpeed", &FollowPlayer::panSpeed);
    f.op("SetPlayer", &FollowPlayer::SetPlayer);
    f.op("Warp", &FollowPlayer::Warp);
}

void FollowPlayer::SetPlayer() {
    // Replaces whatever target was set before, including one set in the level, since start() calls
    // this too.
    player = engine().findWithTag("Track");
}

void FollowPlayer::start() {
    SetPlayer();
    originalPanSpeed = panSpeed;
    camera_ = engine().findWithTag("MainCamera");
    if (!camera_)
        platform::Log::warning("FollowPlayer on '" + object().name() + "': no MainCamera");
    // The camera moves in physics steps: drawn between them, like the bodies it follows.
    if (auto* physics = engine().module<platform::PhysicsWorld>())
        if (platform::Object* cam = camera_.get()) physics->trackPose(*cam);
}

void FollowPlayer::fixedUpdate() {
    if (!enableTrack) return;
    platform::Object* cam = camera_.get();
    platform::Object* target = player.get();
    if (!cam || !target) return;
    // The fixed z of -10 keeps the target's own depth out of the camera's position.
    const platform::Vec3 goal{target->position().x, target->position().y, -10};
    // With a step of 0.02 s and panSpeed 15, t is 0.3: a camera 10 units away moves 3, then 2.1 of
    // the remaining 7.
    const float t = engine().clock().fixedDeltaTime() * static_cast<float>(panSpeed);
    cam->setPosition(platform::lerp(cam->position(), goal, t));
}

void FollowPlayer::Warp() {
    if (!camera_) camera_ = engine().findWithTag("MainCamera");  // called before the start
    platform::Object* cam = camera_.get();
    platform::Object* target = player.get();
    if (!cam || !target) return;
    cam->setPosition(platform::Vec3{target->position().x, target->position().y, -10});
}

}  // namespace wheelwise
