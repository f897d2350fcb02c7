/*
 * Moves a piece of garbage out of a can and lets it be dragged back in. JumpOutGarbage starts a
 * sequence that moves the piece frame by frame. Meanwhile the trigger callbacks maintain dropOk
 * and bin, which onTouchUp reads to choose between returning the piece, leaving things as they are
 * and closing the can.
 */
#include "tools/Garbage.h"

#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "tools/Trashcan.h"

namespace wheelwise {

WHEELWISE_REGISTER(Garbage) {
    f.field("destination", &Garbage::destination);
    f.op("JumpOutGarbage", &Garbage::JumpOutGarbage);
}

void Garbage::start() {
    // A piece with jumpOut set keeps its own layer, so the flag must be set before start runs.
    if (!jumpOut) object().setLayer(kLayerLoose);
}

void Garbage::JumpOutGarbage() {
    const platform::Vec2 from = object().position().xy();
    const platform::Object* to = destination.get();
    // Without a destination the piece jumps to where it already is, so the sequence still runs to
    // its end and clears jumpOut.
    startSequence("MoveFromTo", MoveFromTo(from, to ? to->position().xy() : from, kJumpSeconds));
}

platform::Sequence Garbage::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        object().setPosition(platform::lerp(pointA, pointB, t));
        co_await platform::nextFrame();
        t += engine().clock().deltaTime() / time;
    }
    // The last step can carry t past 1 without drawing the end point, so the exact destination is
    // set here.
    object().setPosition(pointB);
    jumpOut = false;
}

void Garbage::onTriggerEnter2D(platform::Collider2D& other) {
    dropOk = true;
    if (Trashcan* can = componentOnBody<Trashcan>(other)) bin = can;
}

void Garbage::onTriggerExit2D(platform::Collider2D& /*other*/) {
    bin.reset();
    dropOk = false;
}

void Garbage::parentTrigger(const char* name) {
    if (Trashcan* can = parent.get())
        if (auto* a = can->object().getComponent<platform::Animator>()) a->setTrigger(name);
}

void Garbage::onTouchDown() {
    const platform::Input& in = engine().input();
    if (!in.pointerDown() && !in.fire1Down()) return;
    parentTrigger("Open");
}

void Garbage::onTouchUp() {
    const platform::Input& in = engine().input();
    if ((in.pointerUp() || in.fire1Down()) && dropOk) {
        if (Trashcan* can = bin.get()) {
            can->Drop();
            engine().destroy(&object());
        }
        return;
    }
    parentTrigger("Close");
}

}  // namespace wheelwise
