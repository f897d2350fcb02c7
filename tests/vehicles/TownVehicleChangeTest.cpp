// Changing vehicle in Town from the pause menu, with a child pressing things during the
// change's fade: the back key (once or twice, at any moment of the fade), the pause button by
// keyboard. Whatever was pressed, the game comes out of it playable: the fade goes, a pause
// asked for shows its menu, resume works, and the new vehicle drives.
#include <cctype>
#include <ostream>
#include <string>

#include "TownFixture.h"
#include "frontend/Pause.h"
#include "platform/Input.h"
#include "vehicles/VehicleSwitch.h"

using town_test::TownFixture;
using wheelwise::VehicleType;

namespace {

// Places at 1280 x 720 (docs/content.md).
const platform::Vec2 kPauseButton{1207, 73};
const platform::Vec2 kResume{513, 333};
const platform::Vec2 kBulldozerButton{640, 503};
const platform::Vec2 kSliderKnob{252, 615};
const platform::Vec2 kSliderEnd{440, 615};

struct Press {
    const char* what;
    double delay;  // seconds after the tap on the vehicle button
    int backPresses;
};
void PrintTo(const Press& p, std::ostream* os) {
    *os << p.what;
}

class TownVehicleChange : public TownFixture, public ::testing::WithParamInterface<Press> {
protected:
    wheelwise::Pause* pause() { return wheelwise::Pause::instance.get(); }
    [[nodiscard]] bool paused() const { return engine->clock().timeScale() == 0.0f; }
};

TEST_P(TownVehicleChange, TheGameComesOutOfTheFadePlayable) {
    const Press p = GetParam();
    start(0);
    ASSERT_NE(pause(), nullptr);
    tap(kPauseButton);
    run(0.6);
    ASSERT_TRUE(paused());
    ASSERT_TRUE(shown("PauseMenu/ChangeVehicle/bulldozer"));
    tap(kBulldozerButton);
    EXPECT_TRUE(shown("ScreenFade"));
    EXPECT_FALSE(paused()) << "the game runs during the fade";
    run(p.delay);
    for (int i = 0; i < p.backPresses; ++i) {
        key(platform::Key::Escape);
        run(0.15);
    }

    // Out of the fade: the bulldozer has come and the screen is clear.
    run(2.5);
    EXPECT_FALSE(shown("ScreenFade")) << "still dark";
    EXPECT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    ASSERT_NE(body(VehicleType::bulldozer), nullptr);
    EXPECT_TRUE(body(VehicleType::bulldozer)->object().activeInHierarchy());
    EXPECT_EQ(engine->sceneName(), "Level 1") << "a back press during the fade left the level";
    if (p.backPresses > 0) {
        // The pause the child asked for is there, with its menu, and resume works.
        EXPECT_TRUE(paused());
        EXPECT_TRUE(shown("PauseMenu/Play"));
        tap(kResume);
        run(0.2);
    }
    EXPECT_FALSE(paused()) << "resume did nothing";
    EXPECT_FALSE(shown("PauseMenu/Display"));

    // The bulldozer drives.
    const float x0 = body(VehicleType::bulldozer)->position().x;
    press(kSliderKnob);
    run(kFrame);
    for (int i = 1; i <= 10; ++i) {
        moveTo(kSliderKnob + (kSliderEnd - kSliderKnob) * (static_cast<float>(i) / 10.0f));
        run(kFrame);
    }
    run(2.0);
    lift(kSliderEnd);
    run(kFrame);
    EXPECT_GT(body(VehicleType::bulldozer)->position().x, x0 + 2.0f) << "the bulldozer stands";
}

INSTANTIATE_TEST_SUITE_P(
    DuringTheFade, TownVehicleChange,
    ::testing::Values(Press{"nothing", 0.5, 0}, Press{"back at 0.1 s", 0.1, 1},
                      Press{"back at 0.3 s", 0.3, 1}, Press{"back at 0.5 s", 0.5, 1},
                      Press{"back at 0.7 s", 0.7, 1}, Press{"back at 0.9 s", 0.9, 1},
                      Press{"back at 1.3 s", 1.3, 1}, Press{"back as the fade lifts", 1.6, 1},
                      Press{"back twice", 0.4, 2}),
    [](const ::testing::TestParamInfo<Press>& param) {
        std::string name;
        for (const char* c = param.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The pause button by keyboard (Enter on the focused button) during the fade.
TEST_F(TownVehicleChange, ThePauseButtonByKeyboardDuringTheFade) {
    start(0);
    tap(kPauseButton);
    run(0.6);
    tap(kBulldozerButton);
    run(0.5);
    ASSERT_NE(pause(), nullptr);
    pause()->PauseGame();  // what the focused pause button's Enter calls
    EXPECT_FALSE(paused()) << "paused under the fade";
    EXPECT_TRUE(pause()->pauseWaiting());
    run(2.5);
    EXPECT_FALSE(shown("ScreenFade"));
    EXPECT_TRUE(paused());
    tap(kResume);
    run(0.2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::bulldozer);
}

}  // namespace
