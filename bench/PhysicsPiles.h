// 200 dynamic boxes in piles on a ground, kept awake (sleep off, so every step does the full
// work a busy scene does), twice: through the engine (every box has a physics-step hook and
// hears collision-stay) and in a bare Box2D world with the same bodies. Shared by the
// physics benchmark and the level benchmark's physics section.
#pragma once

#include <memory>

#include <box2d/box2d.h>

#include "platform/BoxCollider2D.h"
#include "platform/Collision2D.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"

namespace bench {

constexpr int kPileBodies = 200;
constexpr int kPileColumns = 20;
constexpr float kPileBoxSize = 0.5f;
constexpr float kPileDt = 0.02f;
constexpr int kPileSettleSteps = 150;

inline platform::Vec2 pilePlace(int i) {
    return {static_cast<float>(i % kPileColumns) * 1.5f - 15.0f,
            0.3f + static_cast<float>(i / kPileColumns) * 0.6f};
}

// What a game component on a body typically has: a physics-step hook and a contact handler.
class PileCrate : public platform::Component {
public:
    int steps = 0;
    int touches = 0;
    void fixedUpdate() override { ++steps; }
    void onCollisionStay2D(const platform::Collision2D& c) override { touches += c.contactCount; }
};

// The engine's frame of one physics step: hooks, placing of moved objects, the world step,
// poses written back, contact notifications.
struct EnginePiles {
    platform::Engine engine;
    EnginePiles() {
        platform::PhysicsSettings s;
        s.allowSleep = false;
        engine.addModule<platform::PhysicsWorld>(engine, s);
        platform::Object& ground = engine.createObject("Ground");
        ground.setPosition(platform::Vec2{0, -0.5f});
        ground.addComponent<platform::BoxCollider2D>()->setSize({100, 1});
        for (int i = 0; i < kPileBodies; ++i) {
            platform::Object& o = engine.createObject("Crate");
            o.setPosition(pilePlace(i));
            o.addComponent<platform::Rigidbody2D>();
            o.addComponent<platform::BoxCollider2D>()->setSize({kPileBoxSize, kPileBoxSize});
            o.addComponent<PileCrate>();
        }
        for (int i = 0; i < kPileSettleSteps; ++i) engine.runFrame(kPileDt);
    }
    void frame() { engine.runFrame(kPileDt); }
};

// The bare world only steps.
struct BarePiles {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BarePiles() {
        world->SetAllowSleeping(false);
        b2BodyDef gd;
        gd.position.Set(0, -0.5f);
        b2Body* ground = world->CreateBody(&gd);
        b2PolygonShape gs;
        gs.SetAsBox(50, 0.5f);
        b2FixtureDef gf;
        gf.shape = &gs;
        gf.friction = 0.4f;
        ground->CreateFixture(&gf);
        b2PolygonShape box;
        box.SetAsBox(kPileBoxSize / 2, kPileBoxSize / 2);
        for (int i = 0; i < kPileBodies; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position.Set(pilePlace(i).x, pilePlace(i).y);
            d.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&d);
            b2FixtureDef f;
            f.shape = &box;
            f.density = 1.0f / (kPileBoxSize * kPileBoxSize);  // 1 kg, as the engine's boxes
            f.friction = 0.4f;
            b->CreateFixture(&f);
        }
        for (int i = 0; i < kPileSettleSteps; ++i) step();
    }
    void step() { world->Step(kPileDt, 8, 3); }
};

}  // namespace bench
