// A piece of garbage out of a trash can. A piece a tap threw out (jumpOut) jumps to its
// destination marker in 0.3 s, once; a piece shaken out by the truck falls as a loose
// collectible (layer 13) into the hopper. While the piece lies in a trigger area (its own
// trigger collider) dropOk is set, and bin is the can whose area it is in: a piece dragged
// onto a can and let go there goes back in (Trashcan::Drop) and is destroyed. Touching a piece
// opens the can it came out of ("Open" on the can's Animator); letting it go anywhere else
// closes it again ("Close"), except inside an area that is not a can, which changes nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace wheelwise {

class Trashcan;

class Garbage : public platform::Component {
public:
    static constexpr float kJumpSeconds = 0.3f;

    platform::Ref<platform::Object> destination;  // may be empty: where a tapped-out piece jumps
    platform::Ref<Trashcan> parent;               // the can it came out of; empty when shaken out
    bool dropOk = false;
    platform::Ref<Trashcan> bin;  // the can whose area the piece is in
    bool jumpOut = false;
    bool moving = false;  // the jump has started (never cleared: a piece jumps once)

    void JumpOutGarbage();

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;
    void onTouchDown() override;
    void onTouchUp() override;

private:
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    void parentTrigger(const char* name);
};

}  // namespace wheelwise
