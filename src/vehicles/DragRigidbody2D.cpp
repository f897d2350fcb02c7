#include "vehicles/DragRigidbody2D.h"

#include "jobs/Collectible.h"
#include "jobs/CollectibleSounds.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpringJoint2D.h"
#include "vehicles/CarController2D.h"
#include "vehicles/DoIgnoreDrag.h"
#include "vehicles/VehiclePart.h"

namespace wheelwise {

WHEELWISE_REGISTER(DragRigidbody2D) {
    f.field("Damper", &DragRigidbody2D::Damper);
    f.field("Frequency", &DragRigidbody2D::Frequency);
    f.field("Drag", &DragRigidbody2D::Drag);
    f.field("AngularDrag", &DragRigidbody2D::AngularDrag);
    f.field("DistanceToDropObjects", &DragRigidbody2D::DistanceToDropObjects);
    f.field("disableDrag", &DragRigidbody2D::disableDrag);
    f.field("playerVehicle", &DragRigidbody2D::playerVehicle);
    f.op("DropItem", &DragRigidbody2D::DropItem);
}

namespace {

constexpr float kRaise = 0.1f;        // a touched deliverable is lifted off what it lies on
constexpr float kAboveFinger = 0.5f;  // the handle rides this far above the finger
constexpr float kLetGoSpeed = 8;      // units per second a load let go keeps at most

void setAnimBool(platform::Object* o, const char* name, bool value) {
    if (!o) return;
    if (auto* anim = o->getComponent<platform::Animator>()) anim->setBool(name, value);
}

}  // namespace

void DragRigidbody2D::start() {
    camera_ = object().getComponent<platform::Camera>();
    if (!camera_) camera_ = platform::Camera::main(engine());
    if (platform::Object* g = engine().findWithTag("GeneralSFX")) {
        genSource_ = g->getComponent<platform::AudioSource>();
        genSounds_ = g->getComponent<CollectibleSounds>();
    }
}

platform::Object* DragRigidbody2D::handle() const {
    platform::SpringJoint2D* s = spring_.get();
    return s ? &s->object() : nullptr;
}

platform::Vec2 DragRigidbody2D::pointerWorld() const {
    const platform::Camera* cam = camera_.get();
    const platform::Vec2 screen = engine().input().pointerPosition();
    return cam ? cam->screenToWorld(screen) : screen;
}

void DragRigidbody2D::update() {
    const platform::Input& in = engine().input();
    if (!in.pointerDown() || disableDrag || in.pointerTakenByUI()) return;
    touchDown();
}

void DragRigidbody2D::touchDown() {
    platform::PhysicsWorld* physics = engine().module<platform::PhysicsWorld>();
    if (!physics || !camera_) return;
    const platform::Vec2 point = pointerWorld();
    // Trigger areas are invisible: a finger means what it sees.
    platform::QueryFilter solid;
    solid.includeTriggers = false;
    platform::Collider2D* collider = physics->overlapPoint(point, solid);
    if (!collider) return;
    if (componentOnBody<DoIgnoreDrag>(*collider) || bodyTagged(*collider, "DragPassive")) return;

    // One drag at a time: a new touch lets go of the old load first.
    if (dragging()) {
        stopSequence("Drag");
        letGo();
    }
    hit_ = {};
    hit_.collider = collider;
    hit_.body = collider->attachedRigidbody();
    hit_.point = point;
    Collectible* col = componentOnBody<Collectible>(*collider);
    hit_.collectible = col;
    if (col) col->holding = true;
    // The vehicle is driven, never carried: none of its pieces starts a drag (only its body
    // is tagged "Player"; a finger on a wheel or on the cab's tap area finds those first).
    if (collider->object().compareTag("Player") || isVehiclePart(*collider)) return;
    if (col) liftTreatment(*col);

    platform::Rigidbody2D* body = hit_.body.get();
    if (!body || body->isKinematic()) return;

    if (col && bodyTagged(*collider, "Deliver")) {
        platform::AudioSource* player = genSource_.get();
        CollectibleSounds* sounds = genSounds_.get();
        if (player && sounds)
            if (auto clip = sounds->clip(CollectibleSound::job_lift)) player->play(clip);
        platform::Object* vehicle = playerVehicle.get();
        auto* car = vehicle ? vehicle->getComponent<CarController2D>() : nullptr;
        destinationObj_ = car ? car->destinationHint : platform::Ref<platform::Object>{};
        if (platform::Object* d = destinationObj_.get()) d->setActive(true);
        setAnimBool(col->highlightedObj.get(), "PlussOutline", false);
        setAnimBool(col->highlightedObj.get(), "FullOutline", true);
    }

    if (!spring_) makeHandle();
    platform::SpringJoint2D* s = spring_.get();
    if (!s) return;
    // The handle stands on the touched point when the spring is hooked, so the spring holds
    // the load where the finger took it.
    s->object().setPosition(platform::Vec3{point, 0});
    s->setAnchor({0, 0});
    s->setFrequency(Frequency);
    s->setDampingRatio(Damper);
    s->setDistance(0);
    s->setConnectedBody(body);
    startSequence("Drag", dragObject());
}

void DragRigidbody2D::liftTreatment(Collectible& c) {
    platform::Object& o = c.object();
    const platform::Vec3 p = o.position();
    o.setPosition(platform::Vec3{p.x, p.y + kRaise, p.z});
    if (platform::Rigidbody2D* body = hit_.body.get()) {
        body->setMass(0);
        body->setContinuous(true);
    }
}

void DragRigidbody2D::makeHandle() {
    platform::Object& h = engine().createObject("Drag Handle");
    auto* rb = h.addComponent<platform::Rigidbody2D>();
    rb->setBodyType(platform::BodyType::Kinematic);
    auto* s = h.addComponent<platform::SpringJoint2D>();
    s->setAutoConfigureDistance(false);
    spring_ = s;
}

bool DragRigidbody2D::vehicleSlowEnough() const {
    platform::Object* vehicle = playerVehicle.get();
    auto* rb = vehicle ? vehicle->getComponent<platform::Rigidbody2D>() : nullptr;
    if (!rb) return true;
    const float vx = rb->velocity().x;
    return vx >= -DistanceToDropObjects && vx <= DistanceToDropObjects;
}

platform::Sequence DragRigidbody2D::dragObject() {
    if (platform::Rigidbody2D* body = hit_.body.get(); body && hit_.collectible) {
        body->setLinearDamping(Drag);
        body->setAngularDamping(AngularDrag);
    }
    // The handle follows the finger every frame: moved only every tenth of a second, the load
    // trailed a hand's width behind a child's finger.
    while (engine().input().pointerHeld() && vehicleSlowEnough()) {
        if (platform::Object* h = handle()) {
            const platform::Vec2 p = pointerWorld();
            h->setPosition(platform::Vec3{p.x, p.y + kAboveFinger, 0});
        }
        co_await platform::nextFrame();
    }
    letGo();
}

void DragRigidbody2D::DropItem() {
    stopSequence("Drag");
    letGo();
}

void DragRigidbody2D::letGo() {
    platform::SpringJoint2D* s = spring_.get();
    if (!s || !s->connectedBody()) return;
    if (Collectible* col = hit_.collectible.get()) {
        col->holding = false;
        if (platform::Rigidbody2D* body = hit_.body.get()) {
            body->setMass(col->originalMass);
            // Weightless on a stiff spring, a held load can be whipped along far faster than
            // any finger (the view panning away under a finger held still): let go, it keeps
            // no more than a gentle throw's speed, instead of flying off across the level.
            const platform::Vec2 v = body->velocity();
            if (v.length() > kLetGoSpeed) body->setVelocity(v * (kLetGoSpeed / v.length()));
            body->setContinuous(false);
            body->setLinearDamping(col->OldDrag());
            body->setAngularDamping(col->OldAngDrag());
        }
        setAnimBool(destinationObj_.get(), "FadeOut", true);
        setAnimBool(col->highlightedObj.get(), "NoOutline", true);
    }
    s->setConnectedBody(nullptr);
}

}  // namespace wheelwise
