/*
 * Plays the splash screen through its two logos, Studio and then Game, and on to the Title scene.
 * loadSplash builds the scene with the time each logo may stay; the tests then send pointer input
 * or let time run, and watch isOnQuillon, the shown objects and the scene name. A touch goes
 * through the camera to box colliders, while the UI button in the corner has to take a press
 * before it reaches them.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/SplashScreen.h"
#include "platform/Animator.h"

using frontend_test::FrontendFixture;
using wheelwise::SplashScreen;

namespace {

// The splash as the game has it, with touch areas over the whole screen and a UI button in a
// corner (a press on the UI is not a touch of the splash).
class SplashScreenTest : public FrontendFixture {
protected:
    // The two times are pasted into the scene's JSON as numbers. With 0 for both, the touch tests
    // find the splash still waiting on its logo, so there a touch is what moves it on. Both logos
    // share one controller, whose Intro trigger leads from any state to Intro.
    void loadSplash(float quillonSeconds, float vexSeconds) {
        h.content().write("Animations/Logo.json", R"({
            "parameters": [{"name": "Intro", "type": "trigger"}],
            "states": [{"name": "Hidden"}, {"name": "Intro"}],
            "transitions": [{"from": "Any", "to": "Intro", "conditions": [{"parameter": "Intro"}]}]})");
        const std::string touch =
            R"([{"class": "BoxCollider2D", "size": [200, 200], "isTrigger": true}])";
        load("Splash", R"({"objects": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
            {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
              {"name": "Corner", "components": [
                {"class": "UIRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 300]},
                {"class": "UIImage", "raycastTarget": true}, {"class": "UIButton"}]}]},
            {"name": "Studio", "components": [{"class": "Animator", "controller": "Animations/Logo.json"}]},
            {"name": "Game", "components": [{"class": "Animator", "controller": "Animations/Logo.json"}]},
            {"name": "TouchArea", "components": )" +
                           touch + R"(},
            {"name": "StudioTouch", "components": )" +
                           touch + R"(},
            {"name": "GameTouch", "active": false, "components": )" +
                           touch + R"(},
            {"name": "GameSound", "active": false},
            {"name": "Splash", "components": [
              {"class": "SplashScreen", "quillon": "@Studio", "vex": "@Game", "upCollide": "@TouchArea",
               "vexCollide": "@GameTouch", "qnCollide": "@StudioTouch", "vexSFX": "@GameSound",
               "quillonSeconds": )" +
                           std::to_string(quillonSeconds) + R"(, "vexSeconds": )" +
                           std::to_string(vexSeconds) + R"(},
              {"class": "StateTransition"}]}]})");
        splash = get<SplashScreen>("Splash");
        ASSERT_NE(splash, nullptr);
    }
    SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, TheFirstTouchStartsTheGameLogoAndTheSecondGoesToTheTitle) {
    // Switched off before the load, so that the check below sees what the splash itself did to the
    // log.
    platform::Log::setEnabled(false);
    loadSplash(0, 0);
    // A debug build's splash switches the log on; a release build's leaves it off (--log).
    EXPECT_EQ(platform::Log::enabled(), SplashScreen::kSwitchesLogOn);
    EXPECT_TRUE(splash->isOnQuillon);

    tap(640, 360);
    // TouchArea and StudioTouch have the same size and place, so either may be the one hit.
    EXPECT_TRUE(log.has("What StudioTouch") || log.has("What TouchArea"));
    EXPECT_FALSE(splash->isOnQuillon);
    EXPECT_FALSE(shown("Studio"));
    EXPECT_TRUE(get<platform::Animator>("Game")->isInState("Intro"));
    EXPECT_TRUE(shown("GameTouch"));
    EXPECT_FALSE(shown("TouchArea"));
    EXPECT_FALSE(shown("StudioTouch"));
    EXPECT_TRUE(shown("GameSound"));
    // GameTouch became active during this tap and covers the same point; the tap must not count
    // for it as well and skip the second logo.
    EXPECT_EQ(h->sceneName(), "Splash");

    tap(640, 360);
    EXPECT_TRUE(log.has("What GameTouch"));
    EXPECT_EQ(h->sceneName(), "Title");
}

TEST_F(SplashScreenTest, WithoutTouchesEachLogoShowsForItsTime) {
    // The second time counts from the change of logo, so the steps fall around 1.0 s and 2.5 s: at
    // 0.9 s the first logo is up, at 1.1 s the second, at 2.4 s the scene is still Splash, and at
    // 2.7 s it is Title.
    loadSplash(1.0f, 1.5f);
    runFor(0.9);
    EXPECT_TRUE(splash->isOnQuillon);
    runFor(0.2);
    EXPECT_FALSE(splash->isOnQuillon);
    runFor(1.3);
    EXPECT_EQ(h->sceneName(), "Splash");
    runFor(0.3);
    EXPECT_EQ(h->sceneName(), "Title");
}

TEST_F(SplashScreenTest, APressOnTheInterfaceIsNoTouchOfTheSplash) {
    loadSplash(0, 0);
    tap(20, 20);  // the corner button
    EXPECT_TRUE(splash->isOnQuillon);
    EXPECT_EQ(h->sceneName(), "Splash");
}

TEST_F(SplashScreenTest, TwoQuickTouchesGoStraightToTheTitle) {
    loadSplash(0, 0);
    h->input().pushPointerDown({600, 300});
    frames(1);
    // The release and the second press arrive within one frame. Comparing only whether the pointer
    // is down at the end of each frame would show one long press and lose the second touch.
    h->input().pushPointerUp({600, 300});
    h->input().pushPointerDown({600, 300});
    frames(1);
    h->input().pushPointerUp({600, 300});
    frames(1);
    EXPECT_EQ(h->sceneName(), "Title");
}

}  // namespace
