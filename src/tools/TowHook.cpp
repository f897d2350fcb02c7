/*
 * Runs a tow from first contact to release, with the trigger callbacks choosing towa and
 * ManageHook deciding between attaching and letting go. Attaching joins the joints at once, then
 * update starts the pull while WaitToLift counts down to raising the arm. Letting go lowers the
 * arm first and undoes the joining only after the wait. Three flags keep the stages apart: hook
 * asks for a pull, moving says it was started, and isAttached lasts from the joining until the
 * release is finished.
 */
#include "tools/TowHook.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/HingeController2D.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(TowHook) {
    f.field("actualHook", &TowHook::actualHook);
    f.field("hookArmHinge", &TowHook::hookArmHinge);
    f.field("towa", &TowHook::towa);
    f.field("vehicle", &TowHook::vehicle);
    f.field("hookMoveTime", &TowHook::hookMoveTime);
    f.op("ManageHook", &TowHook::ManageHook);
    f.op("Dettach", &TowHook::Dettach);
    f.op("PrepareVehicle", &TowHook::PrepareVehicle);
}

namespace {
constexpr const char* kCanTow = "CanTow";
}

void TowHook::onTriggerEnter2D(platform::Collider2D& other) {
    platform::Object& point = other.object();
    // A second tow point touched during a pull or a tow must not replace towa, since letGo works
    // on whatever towa holds.
    if (!point.compareTag(kCanTow) || hook || isAttached) return;
    platform::Object* towable = point.parent();
    if (!towable) {
        platform::Log::warning("TowHook: the tow point " + point.path() +
                               " has no object above it");
        return;
    }
    // MoveFromTo leaves this flag set when it ends, so without this reset update would not start
    // the pull for the next object.
    moving = false;
    towa = towable;
    if (CarController2D* truck = vehicle.get())
        if (ActionButton* button = truck->actionButton.get())
            button->ChangeState(ActionType::tt_attach, true, false);
}

void TowHook::onTriggerExit2D(platform::Collider2D& other) {
    // Once the object is joined, towa must outlast the contact: the pull and the release still
    // need it.
    if (!other.object().compareTag(kCanTow) || !towa || hook || isAttached) return;
    towa.reset();
}

void TowHook::ManageHook() {
    // Still true while the arm is being lowered, so a press during that wait goes to Dettach again
    // and does not attach anything.
    if (isAttached) {
        Dettach();
        return;
    }
    if (!towa) return;
    platform::Log::info("Grab");
    PrepareVehicle();
    hook = isAttached;  // pulled in only when the object was joined to the hook
}

void TowHook::PrepareVehicle() {
    platform::Object* towed = towa.get();
    if (!towed) return;
    platform::Object* hookBody = actualHook.get();
    if (!hookBody) {
        platform::Log::warning("TowHook: " + object().path() + " has no hook body to tow with");
        return;
    }
    if (auto* rb = towed->getComponent<platform::Rigidbody2D>()) {
        rb->setConstraints(false, false, false);
    } else {
        platform::Log::warning("TowHook: " + towed->path() + " has no rigid body");
    }
    if (auto* controller = towed->getComponent<HingeController2D>()) {
        controller->hingeJointObject = hookBody;
        controller->setEnabled(true);
    }
    if (auto* joint = towed->getComponent<platform::HingeJoint2D>()) {
        // The hook's body is set before the joint is switched on, the mirror of the order in
        // letGo.
        joint->setConnectedBody(hookBody->getComponent<platform::Rigidbody2D>());
        joint->setEnabled(true);
    } else {
        platform::Log::warning("TowHook: " + towed->path() + " has no hinge to hang by");
    }
    isAttached = true;
    startSequence("WaitToLift", WaitToLift());
}

// Runs beside the pull; with the default times the arm starts up 1 s after the joining, long after
// the 0.1 s pull.
platform::Sequence TowHook::WaitToLift() {
    co_await platform::seconds(hookMoveTime);
    setArmLimit(kLiftedLimit);
}

void TowHook::setArmLimit(float upper) {
    if (platform::HingeJoint2D* arm = hookArmHinge.get()) arm->setUpperAngle(upper);
}

void TowHook::update() {
    // The pull runs once: a new one starts only after a new object came in reach.
    if (!hook || moving) return;
    platform::Object* towed = towa.get();
    platform::Object* hookBody = actualHook.get();
    if (!towed || !hookBody) {
        // With either end gone the pull is given up, so update does not try it again each frame.
        hook = false;
        return;
    }
    startSequence("MoveFromTo",
                  MoveFromTo(towed->position().xy(), hookBody->position().xy(), kPullTime));
}

platform::Sequence TowHook::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        // A frame of 0.03 s adds 0.3 to t, so a 0.1 s pull takes four steps: 0.3, 0.6, 0.9 and
        // 1.2, the last clamped to 1 so the object does not overshoot.
        t += engine().clock().deltaTime() / time;
        if (platform::Object* towed = towa.get())
            towed->setPosition(platform::lerp(pointA, pointB, std::clamp(t, 0.0f, 1.0f)));
        co_await platform::nextFrame();
    }
    hook = false;
    platform::Object* towed = towa.get();
    platform::Object* hookBody = actualHook.get();
    if (towed && hookBody) {
        towed->setParent(hookBody);
        // pointB is where the hook was when the pull began; placing the object again at the hook's
        // current position makes up for any movement since.
        towed->setPosition(hookBody->position().xy());
    }
}

void TowHook::Dettach() {
    setArmLimit(kLoweredLimit);
    // A lift still waiting would otherwise raise the arm again after it was lowered.
    stopSequence("WaitToLift");
    startSequence("WaitToDetach", WaitToDetach());
}

platform::Sequence TowHook::WaitToDetach() {
    co_await platform::seconds(hookMoveTime);
    if (platform::Object* towed = towa.get()) letGo(*towed);
    // Cleared along with isAttached even when the object has vanished, so the hook is free for the
    // next one.
    towa.reset();
    isAttached = false;
}

void TowHook::letGo(platform::Object& towed) {
    if (auto* rb = towed.getComponent<platform::Rigidbody2D>())
        rb->setConstraints(true, false, false);
    if (auto* controller = towed.getComponent<HingeController2D>()) {
        controller->hingeJointObject.reset();
        controller->setEnabled(false);
    }
    if (auto* joint = towed.getComponent<platform::HingeJoint2D>()) {
        joint->setEnabled(false);  // first, so no joint to a world point is made meanwhile
        joint->setConnectedBody(nullptr);
    }
    // Left under the hook it would go wherever the truck goes (a tunnel, a vehicle switch).
    towed.setParent(nullptr);
}

}  // namespace wheelwise
