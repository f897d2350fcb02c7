// The cost of one frame of the Test Drive level with the dump truck driving at full input
// (one 0.02 s frame = one physics step; no drawing), against the same bodies, shapes and joints
// stepped in a bare Box2D world with the same forces. The ratio is what the engine layer and
// the game's components add on top of Box2D.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/ProjectSettings.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "platform/UISystem.h"
#include "vehicles/CarController2D.h"

namespace {

constexpr int kFrames = 1000;  // 20 s of driving: hills, road, pond, ramp and drop

void BM_TestDriveFrame(benchmark::State& state) {
    platform::EngineConfig cfg;
    cfg.contentDir = WHEELWISE_SOURCE_CONTENT;
    platform::Engine engine(cfg);
    platform::ProjectSettings settings;
    std::string error;
    if (!settings.load(cfg.contentDir, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.addModule<platform::UISystem>(engine);
    engine.addModule<platform::PhysicsWorld>(engine, settings);
    engine.addModule<platform::AudioSystem>(engine, platform::AudioOutput::Headless);
    if (!engine.loadSceneNow("Test Drive")) {
        state.SkipWithError(engine.lastError().c_str());
        return;
    }
    engine.runFrame(0.02);
    auto* car = engine.findObjectOfType<wheelwise::CarController2D>();
    if (!car || !car->vehicleControls) {
        state.SkipWithError("no dump truck with a drive slider");
        return;
    }
    car->vehicleControls->SetValue(1);
    for (auto _ : state) engine.runFrame(0.02);
    state.counters["truck_x"] = car->body() ? car->body()->position().x : 0;
}
BENCHMARK(BM_TestDriveFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// --- the same bodies in bare Box2D ----------------------------------------------------------

b2Body* makeBody(b2World& w, b2BodyType type, b2Vec2 at, float mass) {
    b2BodyDef d;
    d.type = type;
    d.position = at;
    b2Body* b = w.CreateBody(&d);
    (void)mass;
    return b;
}

void setMass(b2Body* b, float mass) {
    b2MassData m;
    b->GetMassData(&m);
    const float scale = m.mass > 0 ? mass / m.mass : 1;
    m.mass = mass;
    m.I = m.I > 0 ? m.I * scale : mass * 0.125f;
    b->SetMassData(&m);
}

void BM_BareBox2DSameBodies(benchmark::State& state) {
    std::ifstream in(std::string(WHEELWISE_SOURCE_CONTENT) + "/scenes/Test Drive.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) {
        state.SkipWithError("cannot read the Test Drive scene");
        return;
    }
    b2World world(b2Vec2(0, -9.81f));
    const b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    // Terrain chains, the walls and the pond's sensor, as the scene has them.
    for (const auto& o : scene["objects"]) {
        if (!o.contains("components")) continue;
        for (const auto& c : o["components"]) {
            if (c.value("class", "") == "HillTerrain") {
                std::vector<b2Vec2> pts;
                for (const auto& p : c["points"])
                    pts.emplace_back(p[0].get<float>(), p[1].get<float>());
                b2ChainShape chain;
                chain.CreateChain(pts.data(), static_cast<int>(pts.size()), pts.front(),
                                  pts.back());
                b2FixtureDef fd;
                fd.shape = &chain;
                fd.friction = 0.9f;
                ground->CreateFixture(&fd);
            } else if (c.value("class", "") == "BoxCollider2D") {
                const auto& pos = o["position"];
                b2PolygonShape box;
                box.SetAsBox(c["size"][0].get<float>() / 2, c["size"][1].get<float>() / 2,
                             b2Vec2(pos[0].get<float>(), pos[1].get<float>()), 0);
                b2FixtureDef fd;
                fd.shape = &box;
                fd.isSensor = c.value("isTrigger", false);
                ground->CreateFixture(&fd);
            }
        }
    }
    // The truck: body (chassis, cab, sensor and tap area), two pivots on sliders and springs,
    // two wheels on hinges.
    const b2Vec2 start(-6, 1.6f);
    b2Body* body = makeBody(world, b2_dynamicBody, start, 4);
    b2PolygonShape chassis, cab, sensor, tap;
    chassis.SetAsBox(2.3f, 0.475f, b2Vec2(0, 0.125f), 0);
    cab.SetAsBox(0.85f, 0.5f, b2Vec2(1.25f, 1.05f), 0);
    sensor.SetAsBox(2.3f, 1.1f, b2Vec2(0, 0.6f), 0);
    tap.SetAsBox(2.5f, 1.5f, b2Vec2(0, 0.4f), 0);
    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = 0.5f;
    fd.shape = &chassis;
    body->CreateFixture(&fd);
    fd.shape = &cab;
    body->CreateFixture(&fd);
    fd.density = 0;
    fd.isSensor = true;
    fd.shape = &sensor;
    body->CreateFixture(&fd);
    fd.isSensor = false;
    fd.shape = &tap;
    fd.filter.maskBits = 0;  // touches only
    body->CreateFixture(&fd);
    setMass(body, 4);
    b2Body* wheels[2];
    for (int i = 0; i < 2; ++i) {
        const b2Vec2 at = start + b2Vec2(i == 0 ? 1.45f : -1.45f, -0.55f);
        b2Body* pivot = makeBody(world, b2_dynamicBody, at, 0.48f);
        setMass(pivot, 0.48f);
        b2Body* wheel = makeBody(world, b2_dynamicBody, at, 0.6f);
        b2CircleShape circle;
        circle.m_radius = 0.62f;
        b2FixtureDef wf;
        wf.shape = &circle;
        wf.density = 1;
        wf.friction = 1;
        wf.filter.groupIndex = -1;  // not against the body
        wheel->CreateFixture(&wf);
        setMass(wheel, 0.6f);
        b2RevoluteJointDef hinge;
        hinge.Initialize(pivot, wheel, at);
        world.CreateJoint(&hinge);
        b2PrismaticJointDef slider;
        slider.Initialize(body, pivot, at, b2Vec2(0, 1));
        slider.enableLimit = true;
        slider.lowerTranslation = -0.12f;
        slider.upperTranslation = 0.12f;
        slider.collideConnected = true;
        world.CreateJoint(&slider);
        b2DistanceJointDef spring;
        spring.Initialize(body, pivot, at - b2Vec2(0, 0.12f), at);
        b2LinearStiffness(spring.stiffness, spring.damping, 5, 0.8f, body, pivot);
        spring.collideConnected = true;
        world.CreateJoint(&spring);
        wheels[i] = wheel;
    }
    world.Step(0.02f, 8, 3);
    for (auto _ : state) {
        // The drive at full input: force along the ground and torque on both wheels.
        for (b2Body* w : wheels) {
            if (w->GetLinearVelocity().Length() < 15) w->ApplyForceToCenter(b2Vec2(50, 0), true);
            w->ApplyTorque(-7.5f, true);
        }
        world.Step(0.02f, 8, 3);
    }
    state.counters["truck_x"] = body->GetPosition().x;
}
BENCHMARK(BM_BareBox2DSameBodies)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
