// A headless engine that draws: a 320 x 180 offscreen picture, the UI system and the
// renderer added as the game adds them, and helpers to read pixels and push the pointer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/UISystem.h"
#include "support/Headless.h"

namespace draw_test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;

class DrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto target = platform::RenderTarget::offscreen(kWidth, kHeight, error);
        ASSERT_TRUE(target) << error;
        h->input().setScreenSize(kWidth, kHeight);
        platform::RenderSettings s;
        s.sortingLayers = {"Background", "Default", "Foreground"};
        s.clearColor = {0, 0, 0, 1};
        ui = &h->addModule<platform::UISystem>(h.engine());
        renderer = &h->addModule<platform::Renderer>(h.engine(), s, std::move(target));
        renderer->addScreenSource(ui);
    }

    platform::RenderTarget::Pixel pixel(int x, int y) { return renderer->target().pixel(x, y); }
    void frame() { h.frames(1); }
    // Pointer events at top-left pixel positions, one frame each (as the window sends them).
    void down(float x, float y) {
        h->input().pushPointerDown({x, y});
        frame();
    }
    void moveTo(float x, float y) {
        h->input().pushPointerMove({x, y});
        frame();
    }
    void up(float x, float y) {
        h->input().pushPointerUp({x, y});
        frame();
    }
    void key(platform::Key k) {
        h->input().pushKeyDown(k);
        frame();
        h->input().pushKeyUp(k);
        frame();
    }

    testing_support::HeadlessEngine h;
    platform::UISystem* ui = nullptr;
    platform::Renderer* renderer = nullptr;
};

// Components within `tolerance` of the expected colour (0..255).
inline ::testing::AssertionResult near(platform::RenderTarget::Pixel p, int r, int g, int b,
                                       int tolerance = 6) {
    auto off = [tolerance](int a, int e) { return a < e - tolerance || a > e + tolerance; };
    if (off(p.r, r) || off(p.g, g) || off(p.b, b))
        return ::testing::AssertionFailure()
               << "pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << "), expected ("
               << r << ", " << g << ", " << b << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace draw_test
