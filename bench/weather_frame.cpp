// What the weather adds to a frame: a shower at its fullest (rain streaks or snow flakes from
// the emitters of Prefabs/Scenery/Rain and Snow, with their settings), stepped and drawn by
// SDL's software renderer at 1280 x 720, against the same empty frame. Each iteration is a
// whole engine frame, drawing included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/PhysicsWorld.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"

namespace {

using namespace platform;

enum class Sky { Dry, Rain, Snow };

struct Scene {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    ParticleEmitter* emitter = nullptr;
};

Scene makeScene(Sky sky) {
    Scene s;
    EngineConfig cfg;
    cfg.contentDir = "/nonexistent";
    s.engine = std::make_unique<Engine>(cfg);
    Engine& e = *s.engine;
    e.input().setScreenSize(1280, 720);
    std::string error;
    auto target = RenderTarget::offscreen(1280, 720, error);
    if (!target) return s;
    e.addModule<PhysicsWorld>(e, PhysicsSettings{});
    RenderSettings settings;
    settings.sortingLayers = {"Background", "Default", "Foreground"};
    s.renderer = &e.addModule<Renderer>(e, settings, std::move(target));
    Object& cam = e.createObject("Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<Camera>()->orthographicSize = 7;
    if (sky != Sky::Dry) {
        // The templates' settings (tools/content/scenery/weather.py).
        Object& fx = e.createObject("Weather", &cam);
        fx.setLocalPosition({0, 8.5f, 0});
        auto* p = fx.addComponent<ParticleEmitter>();
        p->sortingLayer = "Foreground";
        p->spawnBox = {48, 1};
        if (sky == Sky::Rain) {
            p->rate = 170;
            p->maxParticles = 320;
            p->lifetimeMin = 1.0f;
            p->lifetimeMax = 1.2f;
            p->speedMin = 16;
            p->speedMax = 20;
            p->direction = -100;
            p->spread = 4;
            p->gravityScale = 0.3f;
            p->startSize = 0.07f;
            p->endSize = 0.06f;
            p->streak = 0.035f;
        } else {
            p->rate = 18;
            p->maxParticles = 150;
            p->lifetimeMin = 6;
            p->lifetimeMax = 7;
            p->speedMin = 1.6f;
            p->speedMax = 2.4f;
            p->direction = -90;
            p->spread = 50;
            p->gravityScale = 0.01f;
            p->damping = 0.05f;
            p->startSize = 0.18f;
            p->endSize = 0.14f;
        }
        s.emitter = p;
    }
    // Let the shower fill up: rain in about a second, snow in about seven.
    for (int i = 0; i < 600; ++i) e.runFrame(1.0 / 60.0);
    return s;
}

void runFrames(benchmark::State& state, Sky sky) {
    Scene s = makeScene(sky);
    if (!s.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) s.engine->runFrame(1.0 / 60.0);
    state.counters["particles"] = s.emitter ? s.emitter->particleCount() : 0;
    state.counters["triangles"] = static_cast<double>(s.renderer->stats().triangles);
}

void BM_FrameDry(benchmark::State& state) {
    runFrames(state, Sky::Dry);
}
void BM_FrameRain(benchmark::State& state) {
    runFrames(state, Sky::Rain);
}
void BM_FrameSnow(benchmark::State& state) {
    runFrames(state, Sky::Snow);
}
BENCHMARK(BM_FrameDry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSnow)->Unit(benchmark::kMillisecond);

}  // namespace
