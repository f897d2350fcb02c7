// One layout serves the pointer and the drawing, and is made again only when something it
// was made from changed: the pointer always finds an element where it is drawn.
#include <functional>

#include "UiFixture.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/UIButton.h"

namespace ui_test {
namespace {

// Changes elements and then presses at once, to show that the pointer works from an up-to-date
// layout without waiting for a frame. The layout counter covers the opposite side: frames in which
// nothing changed must not add to it. Most checks go through a press and release at one point,
// asking in between whether the UI took the pointer. Such a probe is a real press, so it also
// clicks a button that lies there.
class LayoutCache : public UiFixture {
protected:
    bool takenAt(float x, float y) {
        press(x, y);
        const bool taken = h->input().pointerTakenByUI();
        release(x, y);
        return taken;
    }
};

TEST_F(LayoutCache, NothingChangedNothingLaidOutAgain) {
    element("Panel", 160, 90, 80, 40);
    platform::UIButton* b = element("Button", 40, 40, 60, 30).addComponent<platform::UIButton>();
    b->pressedScale = 0.9f;
    frame();
    // Read after the first frame, so the layout made for the new elements is not counted.
    const std::uint64_t before = ui->layouts();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(ui->layouts(), before) << "five frames, nothing moved";
    press(40, 40);  // the button's press animation changes how it is drawn
    EXPECT_GT(ui->layouts(), before);
}

struct Change {
    const char* what;
    std::function<void(platform::Engine&, platform::Object& panel, platform::Canvas&)> apply;
    // An x of -1000 means there is no such point, and the check is skipped.
    platform::Vec2 hitAfter;   // taken by the UI after the change
    // Here -1000 is still pressed; it lies far outside the canvas, so nothing can take it.
    platform::Vec2 missAfter;  // no longer taken
};

TEST_F(LayoutCache, EachKindOfChangeIsSeenByThePointerAtItsNextPress) {
    using platform::Vec2;
    // The panel starts centred on (160, 90) at 80 x 40, covering x 120 to 200 and y 70 to 110.
    // Each pair of points follows from that: at size 10 x 10 it covers only x 155 to 165, so (190,
    // 90), inside before, is now a miss.
    const Change changes[] = {
        {"anchored position",
         [](auto&, platform::Object& p, auto&) {
             p.getComponent<platform::UIRect>()->anchoredPosition = {60, 90};
         },
         {60, 90},
         {160, 90}},
        {"size",
         [](auto&, platform::Object& p, auto&) {
             p.getComponent<platform::UIRect>()->sizeDelta = {10, 10};
         },
         {160, 90},
         {190, 90}},
        {"anchors",
         [](auto&, platform::Object& p, auto&) {
             auto* r = p.getComponent<platform::UIRect>();
             r->anchorMin = {0, 0};
             r->anchorMax = {1, 1};
             r->anchoredPosition = {};
             r->sizeDelta = {};
         },
         {10, 10},
         {-1000, -1000}},
        {"object moved",
         [](auto&, platform::Object& p, auto&) {
             p.setLocalPosition({-100, 0, 0});
         },
         {60, 90},
         {160, 90}},
        {"object switched off",
         [](auto&, platform::Object& p, auto&) { p.setActive(false); },
         {-1000, -1000},
         {160, 90}},
        {"graphic switched off",
         [](auto&, platform::Object& p, auto&) {
             p.getComponent<platform::UIImage>()->setEnabled(false);
         },
         {-1000, -1000},
         {160, 90}},
        {"an element added",
         [](platform::Engine& e, platform::Object& p, auto&) {
             // Created beside the panel, not below it, so its position is measured from the canvas
             // corner: it covers x 30 to 50 and y 140 to 160.
             platform::Object& o = e.createObject("Added", p.parent());
             auto* r = o.addComponent<platform::UIRect>();
             r->anchorMin = r->anchorMax = {0, 0};
             r->anchoredPosition = {40, 150};
             r->sizeDelta = {20, 20};
             o.addComponent<platform::UIImage>();
         },
         {40, 150},
         {-1000, -1000}},
        {"canvas scale",
         [](auto&, auto&, platform::Canvas& c) {
             // Half the reference size doubles the scale on the 320 x 180 screen. The panel's
             // centre goes to (320, 180) and its left edge to 240, so the old centre is empty.
             c.referenceResolution = {160, 90};
         },
         {-1000, -1000},
         {160, 90}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Undoes what the canvas scale case sets, so the cases do not depend on their order.
        canvas->referenceResolution = {320, 180};
        platform::Object& panel = element("Panel", 160, 90, 80, 40);
        frame();
        // Proves the panel was found at its old place, with a layout already made from the old
        // values, before the change is applied.
        ASSERT_TRUE(takenAt(160, 90));
        // No frame runs between the change and the next press; the press itself has to notice it.
        c.apply(h.engine(), panel, *canvas);
        if (c.hitAfter.x > -1000) {
            EXPECT_TRUE(takenAt(c.hitAfter.x, c.hitAfter.y));
        }
        EXPECT_FALSE(takenAt(c.missAfter.x, c.missAfter.y));
        // Takes away the added sibling as well as the panel, so the next case starts with an empty
        // canvas.
        for (platform::Object* o : canvasObject->children()) h->destroy(o);
        frame();
    }
}

TEST_F(LayoutCache, WhatHangsBelowAMovedElementMovesWithIt) {
    // Has no graphic, so only the button inside can take the pointer. Outer covers x 50 to 150 and
    // y 40 to 140, which puts Inner's (50, 50) at (100, 90) on the canvas.
    platform::Object& outer = element("Outer", 100, 90, 100, 100, nullptr, false);
    platform::Object& bare = h->createObject("Bare", &outer);  // no UI of its own
    int clicks = 0;
    auto* inner = element("Inner", 50, 50, 20, 20, &bare).addComponent<platform::UIButton>();
    inner->onClick.addListener([&clicks](const platform::OperationArg&) { ++clicks; });
    element("Sibling", 260, 90, 40, 40);
    frame();
    ASSERT_TRUE(takenAt(100, 90)) << "the inner button, in the middle of the outer element";
    // The probe above pressed and released over the button and so clicked it; start counting
    // afresh.
    clicks = 0;
    // Moves the button's centre to x 160 and its left edge to 150, leaving (100, 90) empty. The
    // change has to pass through Bare, which has no rectangle.
    outer.setLocalPosition({60, 0, 0});
    EXPECT_FALSE(takenAt(100, 90));
    press(160, 90);
    release(160, 90);
    EXPECT_EQ(clicks, 1) << "the button moved with what it hangs from";
    EXPECT_TRUE(takenAt(260, 90)) << "the element beside it stays where it was";
    h->destroy(&bare);  // a bare object going: its button goes with it
    frame();
    EXPECT_FALSE(takenAt(160, 90));
}

// Moves its UI element in every frame update: after the pointer phase, before the drawing.
class Mover : public platform::Component {
public:
    void update() override { object().getComponent<platform::UIRect>()->anchoredPosition.x += 40; }
};

TEST_F(LayoutCache, MovedBetweenThePointerAndTheDrawingIsDrawnWhereItIs) {
    platform::Object& panel = element("Panel", 40, 90, 40, 40);
    auto* mover = panel.addComponent<Mover>();
    frame();  // drawn at x 80
    EXPECT_TRUE(draw_test::near(pixel(80, 90), 255, 255, 255));
    // The panel now covers x 60 to 100. Light at 40 would mean the drawing had used the layout
    // from before the update.
    EXPECT_TRUE(draw_test::near(pixel(40, 90), 0, 0, 0));
    // Stops the 40 per update, so the panel stays put while the pointer is tried.
    mover->setEnabled(false);
    // Where it was drawn is where the pointer finds it.
    EXPECT_TRUE(takenAt(80, 90));
    EXPECT_FALSE(takenAt(40, 90));
}

}  // namespace
}  // namespace ui_test
