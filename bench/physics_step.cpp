// The cost of physics through the engine against Box2D alone: 200 dynamic boxes in piles on
// a ground, kept awake (sleep off in both, so every step does the full work a busy scene
// does). The engine's frame of one physics step runs every box's fixedUpdate, the placing of
// moved objects, the world step, the poses written back to the objects, and the contact
// notifications (every box hears collision-stay). The bare world only steps.
//
// BM_PhysicsOverhead times both in the same loop, one after the other, and reports the ratio
// engine / bare as a counter (the goal is at most 1.3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <box2d/box2d.h>

#include "platform/BoxCollider2D.h"
#include "platform/Collision2D.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"

namespace {

constexpr int kBodies = 200;
constexpr int kColumns = 20;
constexpr float kSize = 0.5f;
constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 150;

platform::Vec2 placeOf(int i) {
    return {static_cast<float>(i % kColumns) * 1.5f - 15.0f,
            0.3f + static_cast<float>(i / kColumns) * 0.6f};
}

// What a game component on a body typically has: a physics-step hook and a contact handler.
class Crate : public platform::Component {
public:
    int steps = 0;
    int touches = 0;
    void fixedUpdate() override { ++steps; }
    void onCollisionStay2D(const platform::Collision2D& c) override { touches += c.contactCount; }
};

struct EngineScene {
    platform::Engine engine;
    EngineScene() {
        platform::PhysicsSettings s;
        s.allowSleep = false;
        engine.addModule<platform::PhysicsWorld>(engine, s);
        platform::Object& ground = engine.createObject("Ground");
        ground.setPosition(platform::Vec2{0, -0.5f});
        ground.addComponent<platform::BoxCollider2D>()->setSize({100, 1});
        for (int i = 0; i < kBodies; ++i) {
            platform::Object& o = engine.createObject("Crate");
            o.setPosition(placeOf(i));
            o.addComponent<platform::Rigidbody2D>();
            o.addComponent<platform::BoxCollider2D>()->setSize({kSize, kSize});
            o.addComponent<Crate>();
        }
        for (int i = 0; i < kSettleSteps; ++i) engine.runFrame(kDt);
    }
    void frame() { engine.runFrame(kDt); }
};

struct BareScene {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BareScene() {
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
        box.SetAsBox(kSize / 2, kSize / 2);
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position.Set(placeOf(i).x, placeOf(i).y);
            d.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&d);
            b2FixtureDef f;
            f.shape = &box;
            f.density = 1.0f / (kSize * kSize);  // 1 kg, as the engine's boxes
            f.friction = 0.4f;
            b->CreateFixture(&f);
        }
        for (int i = 0; i < kSettleSteps; ++i) step();
    }
    void step() { world->Step(kDt, 8, 3); }
};

void BM_EngineFrame200Bodies(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_EngineFrame200Bodies)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep200Bodies(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.step();
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_BareBox2DStep200Bodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsOverhead(benchmark::State& state) {
    EngineScene withEngine;
    BareScene bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        withEngine.frame();
        const auto t1 = Clock::now();
        bare.step();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double e = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double b = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["engine_us"] = e;
    state.counters["bare_us"] = b;
    state.counters["ratio"] = b > 0 ? e / b : 0;
}
BENCHMARK(BM_PhysicsOverhead)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
