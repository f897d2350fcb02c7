// The game camera's follower: every physics step the main camera moves part of the way to the
// followed point (normally the current vehicle's camera focus). The main camera (the object
// tagged "MainCamera") is looked up once, at the start.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace wheelwise {

class FollowPlayer : public platform::Component {
public:
    bool enableTrack = true;
    platform::Ref<platform::Object> player;  // what the camera follows
    int panSpeed = 15;                       // share of the way per second (× the step)
    int originalPanSpeed = 15;
    // Where a slow pan started (the job-complete camera goes back there).
    platform::Vec3 originalPos{};

    void SetPlayer();
    // Puts the main camera on the followed point at once.
    void Warp();

    void start() override;
    void fixedUpdate() override;

private:
    platform::Ref<platform::Object> camera_;
};

}  // namespace wheelwise
