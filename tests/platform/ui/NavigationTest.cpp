// Focus moves between controls with the arrow keys: to the nearest control in that
// direction, or to the explicit neighbour; Enter presses the focused control.
#include <map>

#include "UiFixture.h"
#include "platform/UIButton.h"

namespace ui_test {
namespace {

using platform::Key;
using platform::UIButton;

// A 3 x 3 grid of buttons named by row and column ("r0c0" top left), plus an odd one out:
// "wide" below the grid, off-centre to the right.
class Navigation : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const std::string name = "r" + std::to_string(r) + "c" + std::to_string(c);
                auto* b = element(name, 100 + 60.0f * c, 150 - 40.0f * r, 50, 30)
                              .addComponent<UIButton>();
                b->onClick.addListener(
                    [this, name](const platform::OperationArg&) { clicked = name; });
                buttons[name] = b;
            }
        buttons["wide"] = element("wide", 200, 20, 100, 20).addComponent<UIButton>();
        frame();
    }
    std::string focusedName() {
        platform::Selectable* f = ui->focused();
        return f ? f->object().name() : "";
    }
    std::map<std::string, UIButton*> buttons;
    std::string clicked;
};

struct Move {
    const char* from;
    Key key;
    const char* to;  // "" when focus stays
};

class NavigationMoves : public Navigation, public ::testing::WithParamInterface<Move> {};

TEST_P(NavigationMoves, PicksTheNeighbourInThatDirection) {
    const Move& m = GetParam();
    buttons[m.from]->Select();
    key(m.key);
    EXPECT_EQ(focusedName(), *m.to ? m.to : m.from);
}

std::string moveName(const ::testing::TestParamInfo<Move>& p) {
    static const char* const keys[] = {"Esc", "Left", "Right", "Up", "Down"};
    return std::string(p.param.from) + "_" + keys[static_cast<int>(p.param.key)];
}

INSTANTIATE_TEST_SUITE_P(
    Grid, NavigationMoves,
    ::testing::Values(Move{"r1c1", Key::Right, "r1c2"}, Move{"r1c1", Key::Left, "r1c0"},
                      Move{"r1c1", Key::Up, "r0c1"}, Move{"r1c1", Key::Down, "r2c1"},
                      Move{"r0c0", Key::Left, ""}, Move{"r0c2", Key::Up, ""},
                      Move{"r2c2", Key::Down, "wide"}, Move{"r2c0", Key::Down, "wide"},
                      Move{"wide", Key::Up, "r2c2"}, Move{"r2c1", Key::Right, "r2c2"}),
    moveName);

TEST_F(Navigation, ExplicitNeighboursWinAndNoneStopsFocus) {
    UIButton* b = buttons["r1c1"];
    b->navigation.mode = platform::NavigationMode::Explicit;
    b->navigation.selectOnRight = buttons["r2c0"];
    b->Select();
    key(Key::Right);
    EXPECT_EQ(focusedName(), "r2c0");
    b->Select();
    key(Key::Left);  // explicit with no left neighbour: stays
    EXPECT_EQ(focusedName(), "r1c1");
    // Controls that take no part in navigation are skipped, and so are those not interactable.
    buttons["r1c2"]->navigation.mode = platform::NavigationMode::None;
    buttons["r0c1"]->interactable = false;
    buttons["r1c0"]->Select();
    key(Key::Right);
    EXPECT_EQ(focusedName(), "r1c1");
    b->navigation.mode = platform::NavigationMode::Automatic;
    key(Key::Up);
    EXPECT_NE(focusedName(), "r0c1");
}

TEST_F(Navigation, FirstArrowFocusesAControlAndEnterPressesIt) {
    EXPECT_EQ(ui->focused(), nullptr);
    key(Key::Down);
    EXPECT_EQ(focusedName(), "r0c0") << "the first control in drawing order";
    key(Key::Right);
    key(Key::Enter);
    EXPECT_EQ(clicked, "r0c1");
    buttons["r0c1"]->interactable = false;
    clicked.clear();
    key(Key::Enter);
    EXPECT_EQ(clicked, "") << "a control that is not interactable does not press";
    key(Key::Space);
    EXPECT_EQ(clicked, "") << "nor does Space";
    buttons["r0c1"]->interactable = true;
    key(Key::Space);
    EXPECT_EQ(clicked, "r0c1") << "Space presses as Enter does (keyboards, access switches)";
}

TEST_F(Navigation, FocusRingShowsOnlyForKeyFocus) {
    buttons["r1c1"]->Select();  // from code, like a panel's first control
    frame();
    const auto withoutRing = renderer->drawnItems().size();
    key(Key::Right);
    // A bright band with a dark edge on both sides (two rings), wide enough to see from across
    // the room: it must show on light panels and on dark ones.
    ASSERT_EQ(renderer->drawnItems().size(), withoutRing + 2) << "a ring after an arrow key";
    auto luminance = [](platform::Color c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; };
    const platform::DrawItem* band = nullptr;
    const platform::DrawItem* edge = nullptr;
    for (const platform::DrawItem* d : renderer->drawnItems()) {
        if (d->fill.a > 0 || d->outlineWidth <= 0) continue;  // the buttons are filled
        (luminance(d->outline) > 0.5f ? band : edge) = d;
    }
    ASSERT_TRUE(band && edge);
    EXPECT_GE(band->outlineWidth, 12.0f);
    EXPECT_GT(edge->outlineWidth, band->outlineWidth) << "dark on both sides of the band";
    EXPECT_GT(luminance(band->outline), 0.6f);
    EXPECT_LT(luminance(edge->outline), 0.25f);
    press(100, 150);
    release(100, 150);
    EXPECT_EQ(renderer->drawnItems().size(), withoutRing) << "no ring after a touch";
}

}  // namespace
}  // namespace ui_test
