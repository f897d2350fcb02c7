// Canvas scaling from the reference resolution, and where anchors, pivots and sizes put an
// element.
#include <cmath>

#include "UiFixture.h"

namespace ui_test {
namespace {

struct ScaleCase {
    int w, h;
    float match;
    float scale;
};

class CanvasScale : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, BlendsWidthAndHeightInLogSpace) {
    const ScaleCase& c = GetParam();
    h->input().setScreenSize(c.w, c.h);
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.w / c.scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1920, 1080, 0.5f, 1},
                                           ScaleCase{1280, 720, 0.5f, 2.0f / 3},
                                           ScaleCase{1920, 2160, 0, 1}, ScaleCase{1920, 2160, 1, 2},
                                           ScaleCase{1920, 2160, 0.5f, std::sqrt(2.0f)}));

TEST_F(UiFixture, AnchorsPivotAndSizePlaceTheElement) {
    platform::Object& parent = h->createObject("Parent", canvasObject);
    auto* pr = parent.addComponent<platform::UIRect>();
    pr->anchorMin = {0, 0};
    pr->anchorMax = {1, 1};
    pr->sizeDelta = {-20, -20};  // the canvas less 10 on each side: 10..310 x 10..170
    platform::Object& child = h->createObject("Child", &parent);
    auto* cr = child.addComponent<platform::UIRect>();
    cr->anchorMin = {1, 1};
    cr->anchorMax = {1, 1};
    cr->pivot = {1, 1};
    cr->anchoredPosition = {-5, -5};
    cr->sizeDelta = {40, 20};
    platform::UIBox b = cr->frame().canvasBounds();
    EXPECT_NEAR(b.max.x, 305, 1e-4f);
    EXPECT_NEAR(b.max.y, 165, 1e-4f);
    EXPECT_NEAR(b.min.x, 265, 1e-4f);
    EXPECT_NEAR(b.min.y, 145, 1e-4f);

    // A stretched child follows its parent, and the object's scale shrinks it about its pivot.
    cr->anchorMin = {0, 0};
    cr->anchorMax = {0.5f, 1};
    cr->pivot = {0.5f, 0.5f};
    cr->anchoredPosition = {0, 0};
    cr->sizeDelta = {0, 0};
    child.setLocalScale({0.5f, 0.5f});
    b = cr->frame().canvasBounds();
    EXPECT_NEAR(b.center().x, 85, 1e-4f);
    EXPECT_NEAR(b.size().x, 75, 1e-4f);
    EXPECT_NEAR(b.size().y, 80, 1e-4f);

    // Screen pixels: twice the canvas on a 640 x 360 screen.
    h->input().setScreenSize(640, 360);
    EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-4f);
    EXPECT_TRUE(cr->containsScreenPoint({170, 180}));
    EXPECT_FALSE(cr->containsScreenPoint({20, 180}));
}

}  // namespace
}  // namespace ui_test
