// The fire truck's ladder: a trigger area along it. An item tagged "LadderItem" that touches it
// is pulled onto it in 0.1 s, rides on it at `destination` (down with the ladder) and is
// removed 2 s after it got there ("Ladder prepare job end"). A second item while one rides is
// ignored. onRescued (scene-wired) is called when an item has got onto the ladder: the truck's
// own template lowers the ladder with it, so the item comes down to the job's area.
//
// The item keeps a kinematic body of its own (or none): it is held at `destination` every
// physics step while it rides. A truck switched off with an item on its ladder (its removal
// then never comes) removes the item at once.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class FireTruckLadder : public platform::Component {
public:
    static constexpr float kPullSeconds = 0.1f;
    static constexpr double kRemoveAfter = 2.0;

    platform::Ref<platform::Collider2D> ladderCollider;  // the solid part (FireTruck switches it)
    platform::Ref<platform::Object> destination;         // where a rescued item sits
    platform::Ref<platform::Object> carrying;            // the item on the ladder, or empty
    bool moving = false;
    platform::Event onRescued;

    // The item has got onto the ladder and rides on it.
    [[nodiscard]] bool riding() const noexcept { return riding_ && carrying; }

    void onDisable() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    platform::Sequence PrepareJobEnd();
    void hold();

    bool riding_ = false;
};

}  // namespace wheelwise
