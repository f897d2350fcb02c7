// A camera shot: a trigger area on the course. When the vehicle (a body tagged "Player")
// drives in, the camera leaves it to show `destinationObj` for `holdTime` seconds, then comes
// back; `nextEvent` (another operator) then plays its own shot, so shots can be chained. Each
// operator plays once: its object is removed at the end of its shot.
//
// With `enablePan` the camera follows the point (the point takes the tag "Track" from the
// vehicle's camera focus `playerTracker`, and the following camera's `player` is set to it);
// without, the camera stops following and jumps there (depth -10) and stays.
//
// `cam` ("MainCamera", with FollowPlayer) and `playerTracker` ("Track") are found at the first
// update; missing ones are logged and the shot is skipped (the chain goes on). The tracker is
// taken again from what the camera follows when a shot starts, so a vehicle changed since
// the level began is the one the camera comes back to.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class FollowPlayer;

class CameraOperator : public platform::Component {
public:
    platform::Ref<platform::Object> destinationObj;
    bool enablePan = true;
    float holdTime = 2;
    platform::Ref<CameraOperator> nextEvent;  // may be empty
    platform::Ref<platform::Object> cam;
    platform::Ref<platform::Object> playerTracker;

    void CameraEvent();
    [[nodiscard]] bool shooting() const { return isSequenceRunning("EndCamera"); }

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence EndCamera();
    [[nodiscard]] FollowPlayer* follower() const;
    void finish();
};

}  // namespace wheelwise
