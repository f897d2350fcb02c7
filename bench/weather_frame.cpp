// What the weather adds to a frame: a shower at its fullest (rain streaks or snow flakes from
// the emitters of Prefabs/Scenery/Rain and Snow, with their settings), stepped and drawn by
// SDL's software renderer at 1280 x 720, against the same empty frame. Each iteration is a
// whole engine frame, drawing included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "OffscreenFrame.h"
#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/PhysicsWorld.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"

namespace {

using namespace platform;

enum class Sky { Dry, Rain, Snow };

// What a shower's emitter is set to: the templates' settings (tools/content/scenery/weather.py).
struct Shower {
    float rate;
    int maxParticles;
    float lifetimeMin, lifetimeMax;
    float speedMin, speedMax;
    float direction, spread;
    float gravityScale, damping;
    float startSize, endSize;
    float streak;
};
constexpr Shower kRain{170, 320, 1.0f, 1.2f, 16, 20, -100, 4, 0.3f, 0, 0.07f, 0.06f, 0.035f};
constexpr Shower kSnow{18, 150, 6, 7, 1.6f, 2.4f, -90, 50, 0.01f, 0.05f, 0.18f, 0.14f, 0};

void pour(ParticleEmitter& p, const Shower& s) {
    p.rate = s.rate;
    p.maxParticles = s.maxParticles;
    p.lifetimeMin = s.lifetimeMin;
    p.lifetimeMax = s.lifetimeMax;
    p.speedMin = s.speedMin;
    p.speedMax = s.speedMax;
    p.direction = s.direction;
    p.spread = s.spread;
    p.gravityScale = s.gravityScale;
    p.damping = s.damping;
    p.startSize = s.startSize;
    p.endSize = s.endSize;
    p.streak = s.streak;
}

struct Scene {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    ParticleEmitter* emitter = nullptr;
};

Scene makeScene(Sky sky) {
    Scene s;
    s.engine = bench::bareEngine();
    Engine& e = *s.engine;
    auto target = bench::offscreenPicture();
    if (!target) return s;
    e.addModule<PhysicsWorld>(e, PhysicsSettings{});
    s.renderer = &e.addModule<Renderer>(e, bench::frameRenderSettings(), std::move(target));
    Object& cam = bench::mainCamera(e, 7);
    if (sky != Sky::Dry) {
        Object& fx = e.createObject("Weather", &cam);
        fx.setLocalPosition({0, 8.5f, 0});
        auto* p = fx.addComponent<ParticleEmitter>();
        p->sortingLayer = "Foreground";
        p->spawnBox = {48, 1};
        pour(*p, sky == Sky::Rain ? kRain : kSnow);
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
