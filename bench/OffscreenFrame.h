// What the frame benchmarks stand on: a bare engine (no content folder) with a 1280 x 720
// screen, SDL's software renderer drawing into an offscreen picture of that size, the three
// sorting layers, and the main camera looking at the origin. Each benchmark adds the modules it
// measures (UI, physics) before the renderer, in the order a frame runs them.
#pragma once

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"

namespace bench {

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;

inline std::unique_ptr<platform::Engine> bareEngine() {
    platform::EngineConfig cfg;
    cfg.contentDir = "/nonexistent";
    auto e = std::make_unique<platform::Engine>(cfg);
    e->input().setScreenSize(kFrameWidth, kFrameHeight);
    return e;
}

// The offscreen picture (nullptr where no software renderer can be made).
inline std::unique_ptr<platform::RenderTarget> offscreenPicture() {
    std::string error;
    return platform::RenderTarget::offscreen(kFrameWidth, kFrameHeight, error);
}

inline platform::RenderSettings frameRenderSettings() {
    platform::RenderSettings settings;
    settings.sortingLayers = {"Background", "Default", "Foreground"};
    return settings;
}

inline platform::Object& mainCamera(platform::Engine& e, float orthographicSize) {
    platform::Object& cam = e.createObject("Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<platform::Camera>()->orthographicSize = orthographicSize;
    return cam;
}

// Runs frames until the renderer has baked what stays the same (ten frames in a row bake
// nothing; at most ten seconds of frames), so that a benchmark measures the frames a scene
// draws once settled, not the first second's bakes spread over however many iterations the
// benchmark happens to run.
inline void settle(platform::Engine& e, const platform::Renderer& renderer) {
    int quiet = 0;
    for (int frame = 0; frame < 600 && quiet < 10; ++frame) {
        e.runFrame(1.0 / 60.0);
        quiet = renderer.stats().bakes == 0 ? quiet + 1 : 0;
    }
}

}  // namespace bench
