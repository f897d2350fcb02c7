// The engine's own cost per frame: moments of many components, and resuming sequences.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Sequence.h"

namespace {

class Busy : public platform::Component {
public:
    float x = 0;
    void fixedUpdate() override { x += 0.5f; }
    void update() override { x *= 0.999f; }
};

class Waiter : public platform::Component {
public:
    int ticks = 0;
    platform::Sequence loop() {
        for (;;) {
            ++ticks;
            co_await platform::nextFrame();
        }
    }
    platform::Sequence timed() {
        for (;;) {
            ++ticks;
            co_await platform::seconds(0.05);
        }
    }
};

// 1,000 objects with frame and physics-step hooks; one frame of 1/50 s = one physics step.
void BM_FrameWith1000HookedObjects(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i)
        engine.createObject("o" + std::to_string(i)).addComponent<Busy>();
    engine.runFrame(0.02);
    for (auto _ : state) engine.runFrame(0.02);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000HookedObjects);

// 1,000 sequences waiting one frame each, all resumed every frame.
void BM_Resume1000Sequences(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* w = engine.createObject("o" + std::to_string(i)).addComponent<Waiter>();
        w->startSequence(w->loop());
    }
    engine.runFrame(1.0 / 60);
    for (auto _ : state) engine.runFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Sequences);

// 1,000 sequences waiting on timers; a few come due each frame.
void BM_1000TimedSequences(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* w = engine.createObject("o" + std::to_string(i)).addComponent<Waiter>();
        w->startSequence(w->timed());
    }
    for (auto _ : state) engine.runFrame(1.0 / 60);
}
BENCHMARK(BM_1000TimedSequences);

}  // namespace
