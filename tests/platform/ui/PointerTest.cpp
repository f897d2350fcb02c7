// Buttons, toggles, panel groups and scroll areas under the pointer: what clicks, what
// takes the pointer from the world, and what lets it through.
#include <vector>

#include "UiFixture.h"
#include "platform/UIButton.h"
#include "platform/UIPanelGroup.h"
#include "platform/UIScrollArea.h"
#include "platform/UIText.h"
#include "platform/UITextInput.h"
#include "platform/UIToggle.h"

namespace ui_test {
namespace {

using platform::UIButton;

// Drives controls with simulated presses, drags, releases and keys, then checks click counts,
// control state and whether the input reports the pointer as taken by the UI. Positions are in
// canvas units with y going up, and a child's position is measured from its parent's lower left
// corner. Tests run a frame after building their elements and before the first press. Several then
// change a flag and press again without another frame, so the new value must count at once.
class Pointer : public UiFixture {
protected:
    // The listener keeps the clicks pointer, so the caller's counter must outlive the button's
    // last click.
    UIButton* button(const std::string& name, float x, float y, int* clicks,
                     platform::Object* parent = nullptr) {
        auto* b = element(name, x, y, 80, 40, parent).addComponent<UIButton>();
        b->onClick.addListener([clicks](const platform::OperationArg&) { ++*clicks; });
        return b;
    }
};

struct ClickCase {
    const char* name;
    // Needs at least one point, since front and back are read unchecked; with a single point the
    // press and release fall together.
    std::vector<platform::Vec2> path;  // down at the first point, moves, up at the last
    int clicks;
};

class ButtonClicks : public Pointer, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyWhenPressedAndReleasedOverIt) {
    int clicks = 0;
    button("Button", 160, 90, &clicks);  // x 120..200, y 70..110
    frame();
    const auto& path = GetParam().path;
    press(path.front().x, path.front().y);
    // Drags through the points between first and last. A two-point path such as the tap has none,
    // so it is a plain press and release.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) drag(path[i].x, path[i].y);
    release(path.back().x, path.back().y);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// Where the press starts and where it ends decide the result. Sliding off to x 260 and back to 170
// still clicks, as both ends are within 120 to 200; a press begun at (20, 20) does not, though it
// is released on the button.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonClicks,
    ::testing::Values(ClickCase{"tap", {{160, 90}, {160, 90}}, 1},
                      ClickCase{"wobble_inside", {{130, 80}, {190, 100}, {150, 95}}, 1},
                      ClickCase{"slide_off", {{160, 90}, {260, 90}, {300, 90}}, 0},
                      ClickCase{"slide_off_and_back", {{160, 90}, {260, 90}, {170, 90}}, 1},
                      ClickCase{
                          "pressed_elsewhere_released_on_it", {{20, 20}, {100, 90}, {160, 90}}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Pointer, TakesThePointerOnlyOverItsGraphics) {
    int clicks = 0;
    button("Button", 160, 90, &clicks);
    frame();
    press(160, 90);
    EXPECT_TRUE(h->input().pointerTakenByUI());
    EXPECT_TRUE(h->input().pointerOverUI());
    // A frame passes while the button is held, so the release has to remember who took the press.
    frame();
    release(160, 90);
    EXPECT_TRUE(h->input().pointerTakenByUI()) << "its release is the UI's too";
    press(20, 20);
    EXPECT_FALSE(h->input().pointerTakenByUI()) << "nothing there: the world gets it";
    EXPECT_FALSE(h->input().pointerOverUI());
    release(20, 20);
    // A press that went to the world keeps its release there too.
    EXPECT_FALSE(h->input().pointerTakenByUI());
}

TEST_F(Pointer, PanelGroupBlocksTouchesOrLetsThemThrough) {
    // Fills the whole 320 x 180 canvas with its own graphic, so a press anywhere lands on it.
    platform::Object& panel = element("Panel", 160, 90, 320, 180);
    auto* group = panel.addComponent<platform::UIPanelGroup>();
    frame();
    press(30, 30);
    EXPECT_TRUE(h->input().pointerTakenByUI()) << "a blocking panel takes the touch from the world";
    release(30, 30);

    // The graphic stays visible and in place; only the group's flag decides that the touch passes.
    group->blocksTouches = false;
    press(30, 30);
    EXPECT_FALSE(h->input().pointerTakenByUI()) << "a see-through panel lets it pass";
    release(30, 30);
}

TEST_F(Pointer, PanelGroupThatIsNotInteractableDisablesItsControls) {
    platform::Object& panel = element("Panel", 160, 90, 320, 180, nullptr, false);
    auto* group = panel.addComponent<platform::UIPanelGroup>();
    int clicks = 0;
    // The panel's lower left corner is the canvas corner, so the button's position reads the same
    // in both.
    UIButton* b = button("Button", 160, 90, &clicks, &panel);
    group->interactable = false;
    frame();
    // The button's own flag was never touched: the answer includes the group above it.
    EXPECT_FALSE(b->isInteractable());
    press(160, 90);
    release(160, 90);
    // A click from code is refused in the same way as one from the pointer.
    b->Click();
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    press(160, 90);
    release(160, 90);
    // Exactly one: the refused clicks were dropped, not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TopmostTargetWinsAndHiddenOnesDoNot) {
    int under = 0, over = 0;
    button("Under", 160, 90, &under);
    UIButton* top = button("Over", 170, 90, &over);  // drawn later: on top where they overlap
    frame();
    // Under covers x 120 to 200 and Over 130 to 210, so 150 lies on both and only the drawing
    // order can decide.
    press(150, 90);
    release(150, 90);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // An inactive object must stop catching the pointer, so the same point now reaches the button
    // beneath.
    top->object().setActive(false);
    press(150, 90);
    release(150, 90);
    EXPECT_EQ(under, 1);
}

TEST_F(Pointer, PanelGroupAlphaMultipliesOpacity) {
    platform::Object& panel = element("Panel", 160, 90, 320, 180, nullptr, false);
    panel.addComponent<platform::UIPanelGroup>()->alpha = 0.5f;
    platform::Object& box = element("Box", 160, 90, 100, 100, &panel);
    // The box itself is opaque white, so the grey can only come from the group: 0.5 of 255 over
    // black is about 128.
    box.getComponent<platform::UIImage>()->color = {1, 1, 1, 1};
    frame();
    EXPECT_TRUE(draw_test::near(pixel(160, 90), 128, 128, 128, 3));
}

TEST_F(Pointer, ToggleFlipsAndShowsItsMark) {
    platform::Object& t = element("Toggle", 160, 90, 40, 40);
    auto* toggle = t.addComponent<platform::UIToggle>();
    platform::Object& mark = element("Mark", 20, 20, 20, 20, &t);
    toggle->graphic = mark.getComponent<platform::UIImage>();
    std::vector<bool> seen;
    toggle->onValueChanged.addListener(
        [&seen](const platform::OperationArg& a) { seen.push_back(a.b); });
    frame();
    // The toggle starts off, and its mark is hidden by switching the graphic's component off, not
    // the object.
    EXPECT_FALSE(mark.getComponent<platform::UIImage>()->enabled());
    press(160, 90);
    release(160, 90);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark.getComponent<platform::UIImage>()->enabled());
    key(platform::Key::Enter);  // focused by the press
    EXPECT_FALSE(toggle->isOn);
    // One call for each flip, carrying the new value, whether it came from the pointer or from a
    // key.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Pointer, TextInputTakesTypedTextAndEndsOnEnter) {
    platform::Object& f = element("Field", 160, 90, 200, 40);
    auto* field = f.addComponent<platform::UITextInput>();
    field->digitsOnly = true;
    field->characterLimit = 4;
    platform::Object& label = element("Text", 100, 20, 200, 40, &f, false);
    field->textComponent = label.addComponent<platform::UIText>();
    std::vector<std::string> ended;
    field->onEndEdit.addListener(
        [&ended](const platform::OperationArg& a) { ended.push_back(a.s); });
    bool keyboardShown = false;
    // Told true when editing starts and false when it ends, which is when a screen keyboard has to
    // come and go.
    ui->setTextInputHook([&keyboardShown](bool on) { keyboardShown = on; });
    frame();

    ui->typeText("12");  // not editing yet: ignored
    EXPECT_EQ(field->text, "");
    press(160, 90);
    release(160, 90);
    ASSERT_TRUE(field->editing());
    EXPECT_TRUE(keyboardShown);
    // The a and the two-byte é are dropped whole and do not use up the limit, which leaves 2, 0, 1
    // and 9.
    ui->typeText("20a1é9");  // letters are kept out, and the limit is 4 characters
    EXPECT_EQ(field->text, "2019");
    ui->typeText("5");
    EXPECT_EQ(field->text, "2019");
    // Removes the last character, 2019 to 201, which makes room under the limit for the 7.
    ui->eraseCharacter();
    ui->typeText("7");
    EXPECT_EQ(field->text, "2017");
    key(platform::Key::Enter);
    EXPECT_FALSE(field->editing());
    EXPECT_FALSE(keyboardShown);
    // The end is reported once, with the finished text and not with each typed character.
    EXPECT_EQ(ended, (std::vector<std::string>{"2017"}));
    EXPECT_EQ(field->textComponent->text, "2017");
}

TEST_F(Pointer, TextInputEndsWhenThePlayerPressesElsewhere) {
    platform::Object& f = element("Field", 160, 90, 200, 40);
    auto* field = f.addComponent<platform::UITextInput>();
    int ends = 0;
    field->onEndEdit.addListener([&ends](const platform::OperationArg&) { ++ends; });
    frame();
    press(160, 90);
    release(160, 90);
    ui->typeText("Ana");
    // The field covers x 60 to 260 and y 70 to 110, so this press is outside it and over no other
    // control.
    press(10, 170);
    release(10, 170);
    EXPECT_FALSE(field->editing());
    // The press ends the editing; the release after it must not report a second end.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(field->text, "Ana");
}

class Scroll : public Pointer {
protected:
    void SetUp() override {
        Pointer::SetUp();
        // A 100 x 100 window at (160, 90) onto content 100 x 300, its top at the window's top.
        platform::Object& view = element("View", 160, 90, 100, 100);
        area = view.addComponent<platform::UIScrollArea>();
        platform::Object& content = h->createObject("Content", &view);
        auto* r = content.addComponent<platform::UIRect>();
        // Anchor and pivot at the top centre hang the content from the window's top edge: it spans
        // y -160 to 140, while the window shows 40 to 140.
        r->anchorMin = r->anchorMax = {0.5f, 1};
        r->pivot = {0.5f, 1};
        r->sizeDelta = {100, 300};
        content.addComponent<platform::UIImage>();
        area->content = r;
        clicks = 0;
        // Lands at (160, 90) on the canvas, the middle of the window, covering y 70 to 110.
        button("Item", 50, 250, &clicks, &content);  // near the content's top
        frame();
    }
    // Runs from 140, scrolled to the top, to 340 at the bottom, where the content's lower edge
    // meets the window's at 40.
    float contentTop() { return area->content->frame().canvasBounds().max.y; }
    platform::UIScrollArea* area = nullptr;
    int clicks = 0;
};

TEST_F(Scroll, DragMovesTheContentWithinLimits) {
    EXPECT_NEAR(area->normalizedPosition().y, 1, 1e-4f) << "starts at the top";
    // Starts at y 60, below the item, so these drags begin on the content and not on a button.
    press(160, 60);
    drag(160, 70);
    drag(160, 110);  // up by 50
    release(160, 110);
    EXPECT_NEAR(contentTop(), 140 + 50, 1e-3f);
    press(160, 60);
    drag(160, 130);
    drag(160, 200);
    drag(160, 300);  // far past the end: stops with the content's bottom at the window's bottom
    release(160, 300);
    EXPECT_NEAR(contentTop(), 40 + 300, 1e-3f);
    EXPECT_NEAR(area->normalizedPosition().y, 0, 1e-4f);
    // A y of 1 is the top and 0 the bottom, so this undoes both drags.
    area->setNormalizedPosition({0, 1});
    EXPECT_NEAR(contentTop(), 140, 1e-3f);
    // Scrolling down moves the content up, so its top rises by scrollSensitivity.
    area->wheel({0, -1});  // one step down
    EXPECT_NEAR(contentTop(), 140 + area->scrollSensitivity, 1e-3f);
}

TEST_F(Scroll, DraggingFromAButtonScrollsInsteadOfClicking) {
    // Takes the item's centre from its laid-out frame, so the press follows from where the item
    // really is.
    const platform::Vec2 c = h->find("Canvas/View/Content/Item")
                                 ->getComponent<platform::UIRect>()
                                 ->frame()
                                 .canvasBounds()
                                 .center();
    press(c.x, c.y);
    release(c.x, c.y);
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
    press(c.x, c.y);
    // Still over the item, whose half height is 20 and which moves along, so it is the drag and
    // not leaving the button that prevents the click.
    drag(c.x, c.y + 20);
    release(c.x, c.y + 20);
    EXPECT_EQ(clicks, 1) << "a drag scrolls";
    // From 140 to 160: the distance covered before the drag was recognised is not lost.
    EXPECT_NEAR(contentTop(), 160, 1e-3f) << "by the whole drag, threshold included";
}

TEST_F(Scroll, ContentOutsideTheWindowIsClippedAndCannotBePressed) {
    // Content up by 60: the item (centre 150, 130..170) now sticks out above the window (top 140).
    area->setNormalizedPosition({0, 0.7f});
    frame();
    // The content can travel 300 - 100 = 200, and 0.7 is 0.3 of that from the top: 140 + 60 = 200.
    ASSERT_NEAR(contentTop(), 200, 1e-3f);
    // Picture rows count from the top and canvas y from the bottom, hence the 180 minus.
    EXPECT_TRUE(draw_test::near(pixel(160, 180 - 155), 0, 0, 0))
        << "the part above the window is not drawn";
    EXPECT_TRUE(draw_test::near(pixel(160, 180 - 135), 255, 255, 255, 12)) << "the part inside is";
    // Inside the item's rectangle but above the window's top at 140: the press must be clipped as
    // the drawing is.
    press(160, 155);
    EXPECT_FALSE(h->input().pointerTakenByUI());
    release(160, 155);
    EXPECT_EQ(clicks, 0);
    press(160, 135);
    release(160, 135);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
