// Drawings that stay the same are drawn once into a texture and copied from there: they must
// look as they do drawn afresh, follow their object when it moves, and be drawn afresh (then
// baked again) when they change.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "DrawFixture.h"
#include "platform/Camera.h"
#include "platform/ShapeRenderer.h"

namespace draw_test {
namespace {

using platform::Color;
using platform::ShapeKind;
using platform::ShapeRenderer;
using platform::Vec2;

class Baking : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        platform::Object& o = h->createObject("Camera");
        o.setTag("MainCamera");
        o.setLocalPosition({0, 0, -10});
        camera = o.addComponent<platform::Camera>();
        camera->orthographicSize = 5;
    }
    ShapeRenderer* shape(Vec2 at, ShapeKind kind, Vec2 size, Color fill, float outline, int order) {
        platform::Object& o = h->createObject("Shape");
        o.setPosition(at);
        auto* s = o.addComponent<ShapeRenderer>();
        s->shape = kind;
        s->size = size;
        s->fillColor = fill;
        s->outlineWidth = outline;
        s->orderInLayer = order;
        return s;
    }
    // A few shapes of the game's kinds: see-through, outlined, rounded, a turned box, a wavy
    // ground wider than the view.
    void buildScene() {
        auto* ground = shape({0, 0}, ShapeKind::Polygon, {}, {0.3f, 0.7f, 0.2f, 1}, 0.08f, 0);
        for (int i = 0; i <= 120; ++i)
            ground->points.push_back({-30 + 0.5f * static_cast<float>(i),
                                      -2 + 0.6f * std::sin(0.4f * static_cast<float>(i))});
        ground->points.push_back({30, -6});
        ground->points.push_back({-30, -6});
        ground->outlineColor = {0.1f, 0.2f, 0.1f, 0.5f};
        shape({-4, 1}, ShapeKind::RoundedBox, {3, 2}, {0.9f, 0.4f, 0.1f, 1}, 0.1f, 1);
        shape({-3, 1.5f}, ShapeKind::Circle, {2.5f, 2.5f}, {1, 1, 1, 0.33f}, 0, 2);
        shape({3, 0.5f}, ShapeKind::Circle, {1.6f, 1.6f}, {0.2f, 0.4f, 0.9f, 1}, 0.12f, 3);
        ShapeRenderer* turned =
            shape({5, 2}, ShapeKind::Box, {2, 1}, {0.9f, 0.9f, 0.2f, 0.8f}, 0.1f, 4);
        turned->object().setLocalRotation(30);
    }
    std::vector<std::uint8_t> pixels() {
        std::vector<std::uint8_t> rgba;
        int w = 0, hh = 0;
        EXPECT_TRUE(renderer->target().readPixels(rgba, w, hh));
        return rgba;
    }
    // Frames until every drawing in view is copied from its texture (a few at most).
    void untilBaked(std::size_t drawings) {
        for (int i = 0; i < 10; ++i) {
            frame();
            if (renderer->stats().baked == drawings && renderer->stats().bakes == 0) return;
        }
        ADD_FAILURE() << "baked " << renderer->stats().baked << " of " << drawings;
    }
    platform::Camera* camera = nullptr;
};

struct Difference {
    int over8 = 0;  // pixels that differ by more than 8 in a channel
    double mean = 0;
};

Difference compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    if (a.size() != b.size() || a.empty()) return {1 << 30, 255};
    long long sum = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        int largest = 0;
        for (std::size_t c = i; c < i + 3; ++c) {
            const int diff = std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c]));
            largest = std::max(largest, diff);
            sum += diff;
        }
        d.over8 += largest > 8 ? 1 : 0;
    }
    d.mean = static_cast<double>(sum) / static_cast<double>(a.size() / 4 * 3);
    return d;
}

TEST_F(Baking, BakedDrawingsLookAsDrawnAfresh) {
    buildScene();
    renderer->setBaking(false);
    frame();
    EXPECT_EQ(renderer->stats().baked, 0u);
    const auto fresh = pixels();
    const std::size_t freshTriangles = renderer->stats().triangles;

    renderer->setBaking(true);
    untilBaked(5);
    const Difference d = compare(fresh, pixels());
    // The rounding of 8-bit colour where soft edges and see-through shapes blend, and a pixel
    // or two where SDL rounds a vertex off the screen's edge (left of 0) another way.
    EXPECT_LE(d.over8, 3);
    EXPECT_LT(d.mean, 0.1);
    EXPECT_LT(renderer->stats().triangles * 20, freshTriangles) << "copies, not triangles";
}

TEST_F(Baking, MovedDrawingsKeepTheirTextureChangedOnesAreDrawnAfresh) {
    ShapeRenderer* box = shape({-2, 0}, ShapeKind::RoundedBox, {2, 2}, {1, 0, 0, 1}, 0.1f, 0);
    untilBaked(1);
    EXPECT_TRUE(near(pixel(124, 90), 255, 0, 0));

    box->object().setPosition(Vec2{2, 0});  // 36 pixels to the right
    frame();
    EXPECT_EQ(renderer->stats().baked, 1u) << "the same drawing, somewhere else";
    EXPECT_EQ(renderer->stats().bakes, 0u);
    EXPECT_TRUE(near(pixel(124, 90), 0, 0, 0)) << "gone from where it was";
    EXPECT_TRUE(near(pixel(196, 90), 255, 0, 0)) << "shown where it is";

    struct Change {
        const char* what;
        void (*apply)(ShapeRenderer&);
        int r, g, b;
    };
    const Change changes[] = {
        {"fill colour",
         [](ShapeRenderer& s) {
             s.fillColor = {0, 1, 0, 1};
         },
         0, 255, 0},
        {"tint (a fade)",
         [](ShapeRenderer& s) {
             s.color = {1, 1, 1, 0.5f};
         },
         0, 128, 0},
        {"size",
         [](ShapeRenderer& s) {
             s.size = {4, 4};
         },
         0, 128, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*box);
        frame();
        EXPECT_EQ(renderer->stats().baked, 0u) << "drawn afresh the frame it changed";
        EXPECT_TRUE(near(pixel(196, 90), c.r, c.g, c.b));
        untilBaked(1);
        EXPECT_TRUE(near(pixel(196, 90), c.r, c.g, c.b)) << "baked again as it is now";
    }
    box->object().setLocalRotation(20);  // turned: its points change, so it is drawn afresh
    frame();
    EXPECT_EQ(renderer->stats().baked, 0u);
}

TEST_F(Baking, DrawingsWiderThanTheViewAreBakedAroundItAndAgainWhenItLeaves) {
    ShapeRenderer* ground = shape({0, 0}, ShapeKind::Box, {400, 4}, {0.2f, 0.6f, 0.2f, 1}, 0.1f, 0);
    ground->object().setPosition(Vec2{0, -3});
    ShapeRenderer* mark = shape({0, -3}, ShapeKind::Box, {0.5f, 0.5f}, {1, 1, 0, 1}, 0, 1);
    untilBaked(2);
    for (float x : {4.0f, 40.0f, 150.0f}) {
        SCOPED_TRACE(x);
        camera->object().setLocalPosition({x, 0, -10});
        mark->object().setPosition(Vec2{x, -3});
        frame();
        frame();
        EXPECT_TRUE(near(pixel(20, 150), 51, 153, 51)) << "ground at the left of the view";
        EXPECT_TRUE(near(pixel(300, 150), 51, 153, 51)) << "and at the right";
        EXPECT_TRUE(near(pixel(160, 144), 255, 255, 0)) << "the mark in the middle";
    }
    EXPECT_LE(renderer->stats().bakes, 1u);
}

}  // namespace
}  // namespace draw_test
