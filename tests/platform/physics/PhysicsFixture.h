// Shared set-up for the physics tests: a headless engine with a physics world, helpers that
// make real bodies and colliders, and a component that writes down every notification.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collision2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/PhysicsWorld.h"
#include "platform/PolygonCollider2D.h"
#include "platform/Rigidbody2D.h"
#include "support/Headless.h"

namespace physics_test {

// Writes "trigger-enter:Other", "collision-stay:Other" ... and keeps the last collision.
class ContactLog : public platform::Component {
public:
    // In the order the notifications came in. Particle hits are not among them; they go to
    // particleHits.
    std::vector<std::string> events;
    // Overwritten by enter, stay and exit alike, so after two bodies part it holds the data of the
    // exit.
    platform::Collision2D lastCollision;
    std::vector<platform::Vec2> normals;  // of every collision enter and stay
    // One emitter name per hit, so the size is the number of hits and repeated names are expected.
    std::vector<std::string> particleHits;

    void onTriggerEnter2D(platform::Collider2D& o) override { note("trigger-enter", o); }
    void onTriggerStay2D(platform::Collider2D& o) override { note("trigger-stay", o); }
    void onTriggerExit2D(platform::Collider2D& o) override { note("trigger-exit", o); }
    void onCollisionEnter2D(const platform::Collision2D& c) override {
        noteCollision("collision-enter", c);
    }
    void onCollisionStay2D(const platform::Collision2D& c) override {
        noteCollision("collision-stay", c);
    }
    void onCollisionExit2D(const platform::Collision2D& c) override {
        noteCollision("collision-exit", c);
    }
    void onParticleCollision(platform::Object& emitter) override {
        particleHits.push_back(emitter.name());
    }

    // Compares the whole string, so the caller must give kind and name together, as in
    // "trigger-enter:Crate".
    [[nodiscard]] int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events)
            if (e == event) ++n;
        return n;
    }
    // The events without the "stay" ones.
    [[nodiscard]] std::vector<std::string> changes() const {
        std::vector<std::string> out;
        // The colon ties the match to the event kind: an object called "my-stay" keeps its enter
        // and exit events.
        for (const auto& e : events)
            if (e.find("-stay:") == std::string::npos) out.push_back(e);
        return out;
    }

private:
    void note(const char* what, platform::Collider2D& o) {
        events.push_back(std::string(what) + ":" + o.object().name());
    }
    void noteCollision(const char* what, const platform::Collision2D& c) {
        events.push_back(std::string(what) + ":" + c.collider->object().name());
        lastCollision = c;
        // A collision without contact points has no normal to record, so this vector can be
        // shorter than the list of collision events.
        if (c.contactCount > 0) normals.push_back(c.normal());
    }
};

// GoogleTest makes a new fixture object for each test, so engine, world and objects start fresh
// and tests cannot affect one another.
class PhysicsTest : public ::testing::Test {
protected:
    // The world has to be there before any body or collider is added; components added without it
    // get no Box2D body and only log a warning.
    void SetUp() override { world = &h->addModule<platform::PhysicsWorld>(h.engine()); }

    // The position is set before the Rigidbody2D is added, so the body is created at its place
    // instead of being moved there later.
    platform::Object& body(const std::string& name, platform::Vec2 at,
                           platform::BodyType type = platform::BodyType::Dynamic) {
        platform::Object& o = h->createObject(name);
        o.setPosition(at);
        o.addComponent<platform::Rigidbody2D>()->setBodyType(type);
        return o;
    }
    platform::Object& box(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                          platform::BodyType type = platform::BodyType::Dynamic,
                          bool trigger = false) {
        // The body comes first, so the collider attaches to it at once and is not static for a
        // moment.
        platform::Object& o = body(name, at, type);
        auto* c = o.addComponent<platform::BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        return o;
    }
    // A collider without a rigid body (it gets a static body).
    platform::Object& staticBox(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                                bool trigger = false) {
        platform::Object& o = h->createObject(name);
        o.setPosition(at);
        auto* c = o.addComponent<platform::BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        return o;
    }
    // Adds a new log on every call, so call it once per object and keep the reference, which is
    // valid as long as the component lives.
    ContactLog& log(platform::Object& o) { return *o.addComponent<ContactLog>(); }
    // One frame of 0.02 s is exactly one physics step.
    void steps(int n) { h.frames(n, 0.02); }

    // Owns the engine and so the objects and modules in it; world below points into it.
    testing_support::HeadlessEngine h;
    platform::PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
