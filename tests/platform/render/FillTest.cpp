// Filled shapes cover every pixel inside them, whatever triangles the renderer makes of them.
#include "DrawFixture.h"
#include "platform/Camera.h"
#include "platform/HillTerrain.h"
#include "platform/ShapeRenderer.h"

namespace draw_test {
namespace {

using platform::Vec2;

class Fill : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        platform::Object& cam = h->createObject("Camera");
        cam.setTag("MainCamera");
        cam.setLocalPosition({0.13f, 0.07f, -10});  // off the pixel grid
        cam.addComponent<platform::Camera>()->orthographicSize = 5;
    }
    // Rows [top, bottom) and columns [left, right) that are not white.
    int holes(int left, int right, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const auto p = pixel(x, y);
                if (p.r != 255 || p.g != 255 || p.b != 255) ++n;
            }
        return n;
    }
};

TEST_F(Fill, GroundWithManyCornersHasNoSeams) {
    // A road as the levels make it: a corner every half unit on top, flat ground below.
    std::vector<Vec2> pts;
    for (float x = -12; x <= 12.01f; x += 0.5f) pts.push_back({x, 0.3f * std::sin(x)});
    pts.push_back({12, -6});
    pts.push_back({-12, -6});
    auto* s = h->createObject("Road").addComponent<platform::ShapeRenderer>();
    s->shape = platform::ShapeKind::Polygon;
    s->points = pts;
    s->fillColor = {1, 1, 1, 1};
    frame();
    // Below the wavy top (at most 0.3 units above 0: 18 px per unit, centre at row 90).
    EXPECT_EQ(holes(0, kWidth, 100, kHeight), 0);
}

TEST_F(Fill, GroundCloseUpHasNoSeams) {
    // The same ground seen as a level sees it (about 51 pixels a unit), as ground terrain.
    h->findWithTag("MainCamera")->getComponent<platform::Camera>()->orthographicSize = 1.75f;
    auto* t = h->createObject("Dirt").addComponent<platform::HillTerrain>();
    for (float x = -40; x <= -1.99f; x += 0.5f) t->points.push_back({x, x < -26 ? 0.6f : 0.0f});
    t->object().setPosition(Vec2{38, 0});
    t->depth = 14;
    t->fillColor = {1, 1, 1, 1};
    t->topThickness = 0;
    t->rebuild();
    frame();
    // It starts at column 50 (x = -2); the soft edge takes the first column.
    EXPECT_EQ(holes(52, kWidth, 100, kHeight), 0);
}

TEST_F(Fill, CirclesAndRoundedBoxesHaveNoSeams) {
    platform::Object& a = h->createObject("Circle");
    a.setPosition(Vec2{-4, 0});
    auto* c = a.addComponent<platform::ShapeRenderer>();
    c->shape = platform::ShapeKind::Circle;
    c->size = {6, 6};
    platform::Object& b = h->createObject("Box");
    b.setPosition(Vec2{4, 0});
    auto* r = b.addComponent<platform::ShapeRenderer>();
    r->shape = platform::ShapeKind::RoundedBox;
    r->size = {5, 5};
    r->cornerRadius = 1;
    frame();
    // The middle of each: the circle's centre is at column 160 - 4 * 18 = 88.
    EXPECT_EQ(holes(60, 116, 62, 118), 0);
    EXPECT_EQ(holes(200, 256, 62, 118), 0);
}

}  // namespace
}  // namespace draw_test
