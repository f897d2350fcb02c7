/*
 * Carries a vehicle that touches one mouth to the paired mouth within a single trigger callback.
 * onTriggerEnter2D filters the contact and finds the partner; takeThrough then switches the
 * vehicle off, shifts body and wheel parts by one offset, switches it on again and sets the
 * speeds. Two timed sequences finish the work later: EntryOK reopens a mouth, and PutToolBack
 * restores a crane or bulldozer tool. The mouths share state through justGoneThrough, which the
 * entry mouth sets on its partner and each mouth clears on itself.
 */
#include "jobs/Tunnel.h"

#include <array>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/Crane.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/PhysicsManager.h"

namespace wheelwise {

WHEELWISE_REGISTER(Tunnel) {
    f.field("whichSide", &Tunnel::whichSide);
    f.field("otherSide", &Tunnel::otherSide);
    f.field("whoosh", &Tunnel::whoosh);
    f.field("justGoneThrough", &Tunnel::justGoneThrough);
}

namespace {

// The walk starts at the parent, so an object is not below itself, and a null object is below
// nothing.
bool isBelow(const platform::Object* o, const platform::Object* ancestor) {
    for (const platform::Object* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

void moveWith(const std::vector<platform::Ref<platform::Rigidbody2D>>& bodies, platform::Vec2 v) {
    for (const auto& ref : bodies)
        if (platform::Rigidbody2D* b = ref.get()) b->setVelocity(v);
}

}  // namespace

void Tunnel::start() {
    if (platform::Object* pm = engine().findWithTag("PhysicsManager"))
        pManager = pm->getComponent<PhysicsManager>();
    if (!pManager)
        platform::Log::warning("Tunnel " + object().path() +
                               ": no PhysicsManager in the level, loads are not held on the way");
    if (platform::Object* camera = engine().findWithTag("MainCamera"))
        cam = camera->getComponent<FollowPlayer>();
    if (!cam)
        platform::Log::warning(
            "Tunnel " + object().path() +
            ": no FollowPlayer on the main camera, the view does not jump along");
}

platform::Vec3 Tunnel::exitPoint(const CarController2D& vehicle,
                                 const platform::Object& far) const {
    const platform::Vec3 there = far.position();
    const platform::Vec3 own = vehicle.object().position();
    if (vehicle.isHelicopter) return {there.x, own.y, there.z};
    if (vehicle.vehicleID == VehicleType::firetruck) {
        const float past =
            whichSide == TunnelDirection::left ? -kFireTruckOffset : kFireTruckOffset;
        return {there.x + past, own.y, there.z};
    }
    return {there.x, there.y + kRaise, there.z};
}

void Tunnel::onTriggerEnter2D(platform::Collider2D& other) {
    if (justGoneThrough) return;
    // The vehicle's own body collider (not its sensor or its wheels): once per vehicle.
    CarController2D* vehicle = other.object().getComponent<CarController2D>();
    if (!vehicle) return;
    platform::Object* farObject = otherSide.get();
    Tunnel* far = farObject ? farObject->getComponent<Tunnel>() : nullptr;
    // Checked before anything is switched off, so a vehicle at an unpaired mouth is left as it
    // was.
    if (!far) {
        platform::Log::warning("Tunnel " + object().path() + ": no other mouth to come out of");
        return;
    }
    takeThrough(*vehicle, *far);
}

void Tunnel::takeThrough(CarController2D& vehicle, Tunnel& far) {
    platform::Object& body = vehicle.object();
    platform::Rigidbody2D* rb = vehicle.body();
    // Read before the body is switched off and moved; tempVelocity carries the horizontal part
    // across.
    const platform::Vec2 velocityIn = rb ? rb->velocity() : platform::Vec2{};
    tempVelocity = velocityIn.x + kExitPush;
    // Must be set before the body is active at the other mouth, or the trigger there could send
    // the vehicle straight back.
    far.justGoneThrough = true;
    FollowPlayer* follow = cam.get();
    if (follow) follow->enableTrack = false;
    Crane* crane = body.getComponent<Crane>();
    if (crane) crane->RigidManagement(false);

    platform::Object* root = body.parent();
    const bool wheeled = !vehicle.isHelicopter;
    const std::array<platform::Object*, 4> wheelParts{
        vehicle.FrontWheelGObj.get(), vehicle.BackWheelGObj.get(), vehicle.FrontWheelPivot.get(),
        vehicle.BackWheelPivot.get()};
    PhysicsManager* physics = pManager.get();
    if (root) root->setActive(false);
    body.setActive(false);
    if (wheeled) {
        for (platform::Object* part : wheelParts)
            if (part) part->setActive(false);
        if (physics) {
            physics->ManageComponent(true);
            physics->ManageDynamic(true);
        }
    }

    newLoc = exitPoint(vehicle, far.object());
    const platform::Vec3 bodyAt{newLoc.x, newLoc.y + kBodyRaise, newLoc.z};
    const platform::Vec3 shift = bodyAt - body.position();
    body.setPosition(bodyAt);
    if (wheeled) {
        // Each part moves with the body, unless it hangs below the body or another part.
        for (platform::Object* part : wheelParts) {
            if (!part || isBelow(part, &body)) continue;
            bool below = false;
            // A wheel under a pivot already moves when the pivot does: with a shift of 50, moving
            // both would carry the wheel 100.
            for (platform::Object* o : wheelParts) below = below || (o != part && isBelow(part, o));
            if (!below) part->setPosition(part->position() + shift);
        }
        // The hold ends here so that the loads are free again when moveWith gives them their speed
        // further down.
        if (physics) {
            physics->ManageComponent(false);
            physics->ManageDynamic(false);
        }
    }

    if (follow) {
        // Warp runs once the body is at its new place and while tracking is still off.
        follow->Warp();
        follow->enableTrack = true;
    }
    if (root) root->setActive(true);
    body.setActive(true);
    if (wheeled)
        for (platform::Object* part : wheelParts)
            if (part) part->setActive(true);
    // The horizontal speed was fixed on entry, but the vertical speed is read again here, after
    // the move.
    const platform::Vec2 velocityOut{tempVelocity, rb ? rb->velocity().y : 0};
    if (rb) rb->setVelocity(velocityOut);
    // Held still for the move, the loads in the bed and a crane's chain lost their speed: they
    // come out moving with the vehicle, so it does not drive out from under them.
    if (physics) moveWith(physics->dynamicBodies, velocityOut);
    if (crane) moveWith(crane->armBodies, velocityOut);
    if (platform::AudioSource* sound = whoosh.get()) sound->play();

    if (vehicle.vehicleID == VehicleType::bulldozer || crane)
        startSequence("PutToolBack", PutToolBack(&vehicle));
    stopSequence("EntryOK");
    startSequence("EntryOK", EntryOK());
}

// Takes a Ref because the vehicle may be destroyed during the wait; the sequence then ends without
// touching it.
platform::Sequence Tunnel::PutToolBack(platform::Ref<CarController2D> vehicle) {
    co_await platform::seconds(kToolDelay);
    CarController2D* v = vehicle.get();
    if (!v) co_return;
    if (v->vehicleID == VehicleType::bulldozer) {
        if (ActionButton* button = v->actionButton.get()) button->PreformAction(true);
    } else if (Crane* crane = v->object().getComponent<Crane>()) {
        crane->RigidManagement(true);
    }
}

void Tunnel::onTriggerExit2D(platform::Collider2D& /*other*/) {
    // Ready again 1.5 s after the last body has left the area.
    stopSequence("EntryOK");
    // Each exit restarts the pause: bodies leaving at 0 s and 1 s reopen the mouth at 2.5 s, not
    // at 1.5 s.
    startSequence("EntryOK", EntryOK());
}

// Clears only this mouth's flag; the partner's is cleared by the partner's own sequence, started
// when a body leaves its area.
platform::Sequence Tunnel::EntryOK() {
    co_await platform::seconds(kEntryPause);
    justGoneThrough = false;
}

}  // namespace wheelwise
