// The cost of drawing a typical frame offscreen (SDL's software renderer at 1280 x 720):
// 300 world shapes (boxes, rounded boxes, circles, non-convex polygons, most with outlines),
// 20 UI buttons with labels and 10 more labels (30 texts), a scene about as busy as a job site;
// and the same frame without the UI. Each iteration is a whole engine frame, drawing included,
// once the scene has settled.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "OffscreenFrame.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/ShapeRenderer.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "platform/UIText.h"

namespace {

using namespace platform;

// The engine owns the renderer, so `renderer` is a plain pointer that is good only as long as
// `engine` lives. Moving a Scene leaves the Engine object where it is, which keeps the pointer
// valid.
struct Scene {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
};

Object& uiElement(Engine& e, Object* parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& o = e.createObject(name, parent);
    auto* r = o.addComponent<UIRect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return o;
}

Scene makeScene(bool withUi, int shapes) {
    Scene s;
    s.engine = bench::bareEngine();
    Engine& e = *s.engine;
    auto target = bench::offscreenPicture();
    // Leaves `renderer` null, which both benchmarks test before they run a frame.
    if (!target) return s;
    // Added with or without UI objects, so both benchmarks run the same modules and differ only in
    // the canvas and what hangs under it.
    UISystem& ui = e.addModule<UISystem>(e);
    s.renderer = &e.addModule<Renderer>(e, bench::frameRenderSettings(), std::move(target));
    s.renderer->addScreenSource(&ui);

    bench::mainCamera(e, 6);
    for (int i = 0; i < shapes; ++i) {
        Object& o = e.createObject("Shape" + std::to_string(i));
        // A grid of 30 columns: 300 shapes fill ten rows, from (-10.5, -5) for shape 0 to (9.8,
        // 4.9) for shape 299. Columns are 0.7 apart and shapes 0.9 wide, so neighbours can
        // overlap.
        o.setLocalPosition(
            {static_cast<float>(i % 30) * 0.7f - 10.5f, static_cast<float>(i / 30) * 1.1f - 5.0f});
        // Angles run 0, 17, 34, 51, 68, 85, 12 and so on; only every 90th shape gets 0.
        o.setLocalRotation(static_cast<float>(i * 17 % 90));
        auto* sr = o.addComponent<ShapeRenderer>();
        // The cast relies on ShapeKind having the values 0 to 3.
        sr->shape = static_cast<ShapeKind>(i % 4);
        sr->size = {0.9f, 0.6f};
        // Set whatever the kind. The corner at (0, 0) dents the top edge, which makes the polygon
        // non-convex.
        sr->points = {{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.4f, 0.3f}, {0, 0}, {-0.4f, 0.3f}};
        sr->fillColor = {static_cast<float>(i % 7) / 7.0f, 0.6f,
                         1.0f - static_cast<float>(i % 5) / 5.0f, 1};
        // Shapes 0, 3, 6 and so on go without an outline: 100 of 300.
        sr->outlineWidth = i % 3 == 0 ? 0.0f : 0.05f;
        // Both names must be among the layers of frameRenderSettings. Parity follows i % 4, so
        // kinds 1 and 3 land in Default, kinds 0 and 2 in Background.
        sr->sortingLayer = i % 2 ? "Default" : "Background";
    }
    if (withUi) {
        Object& canvas = e.createObject("Canvas");
        canvas.addComponent<Canvas>();
        for (int i = 0; i < 20; ++i) {
            // Five columns and four rows, from (150, 150) to (1750, 810). Steps of 400 by 220
            // leave gaps of 100 and 80 between the buttons.
            Object& b = uiElement(e, &canvas, "Button" + std::to_string(i),
                                  {150.0f + static_cast<float>(i % 5) * 400,
                                   150.0f + static_cast<float>(i / 5) * 220},
                                  {300, 140});
            auto* img = b.addComponent<UIImage>();
            img->color = {1, 0.8f, 0.2f, 1};
            img->cornerRadius = 30;
            img->outlineColor = {0.2f, 0.1f, 0, 0.8f};
            img->outlineWidth = 6;
            b.addComponent<UIButton>();
            Object& label = uiElement(e, &b, "Label", {150, 70}, {280, 120});
            label.addComponent<UIText>()->text = "Job " + std::to_string(i + 1);
        }
        for (int i = 0; i < 10; ++i) {
            // Rows go down from 1000 to 640 in steps of their own height, 40, so they touch
            // without overlapping.
            Object& l = uiElement(e, &canvas, "Note" + std::to_string(i),
                                  {960, 1000.0f - static_cast<float>(i) * 40}, {1200, 40});
            auto* t = l.addComponent<UIText>();
            t->text = i % 2 ? "<b>Great</b> job! The <color=#ff8800>dump truck</color> is ready."
                            : "Level 2 - Site 3";
            t->fontSize = 30;
        }
    }
    bench::settle(e, *s.renderer);  // textures, fonts, layouts and bakes made
    return s;
}

void BM_DrawTypicalFrame(benchmark::State& state) {
    Scene s = makeScene(true, 300);
    if (!s.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) s.engine->runFrame(1.0 / 60.0);
    // Read after the loop, so reading them is not part of the measured time.
    state.counters["triangles"] = static_cast<double>(s.renderer->stats().triangles);
    state.counters["batches"] = static_cast<double>(s.renderer->stats().batches);
    state.counters["items"] = static_cast<double>(s.renderer->stats().items);
}
BENCHMARK(BM_DrawTypicalFrame)->Unit(benchmark::kMillisecond);

// Has the same 300 shapes as the frame above, so the difference between the two times is what the
// UI objects add.
void BM_DrawWorldOnly(benchmark::State& state) {
    Scene s = makeScene(false, 300);
    if (!s.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) s.engine->runFrame(1.0 / 60.0);
    state.counters["triangles"] = static_cast<double>(s.renderer->stats().triangles);
}
BENCHMARK(BM_DrawWorldOnly)->Unit(benchmark::kMillisecond);

}  // namespace
