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

#include "PhysicsPiles.h"

namespace {

using bench::BarePiles;
using bench::EnginePiles;
using bench::kPileBodies;

void BM_EngineFrame200Bodies(benchmark::State& state) {
    EnginePiles scene;
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * kPileBodies);
}
BENCHMARK(BM_EngineFrame200Bodies)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep200Bodies(benchmark::State& state) {
    BarePiles scene;
    for (auto _ : state) scene.step();
    state.SetItemsProcessed(state.iterations() * kPileBodies);
}
BENCHMARK(BM_BareBox2DStep200Bodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsOverhead(benchmark::State& state) {
    EnginePiles withEngine;
    BarePiles bare;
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
