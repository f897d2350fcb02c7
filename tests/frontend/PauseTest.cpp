/*
 * Drives the pause switch in a small scene that holds the objects the Pause component is wired to.
 * The tests call its methods directly, then read the outcome from the clock, from which objects
 * are shown and from the scene name. One method, PauseGame, both pauses and resumes, so what a
 * call does depends on the time scale it finds.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/Pause.h"

using frontend_test::FrontendFixture;
using frontend_test::kClickClip;
using frontend_test::kMenuSfx;
using wheelwise::Pause;

namespace {

class PauseTest : public FrontendFixture {
protected:
    void SetUp() override {
        // Panel, Fade, Play, Vehicles and Home start inactive, Timer and PauseButton active: the
        // look of a running game, which the first PauseGame has to turn round.
        load("Site", std::string(R"({"objects": [)") + kMenuSfx + R"(,
            {"name": "Panel", "active": false}, {"name": "Fade", "active": false}, {"name": "Timer"},
            {"name": "PauseButton"}, {"name": "Play", "active": false}, {"name": "Vehicles", "active": false},
            {"name": "Home", "active": false, "components": [{"class": "StartButton", "MenuSFX": "@MenuSFX"},
                                                             {"class": "StateTransition"}]},
            {"name": "PauseControl", "components": [{"class": "Pause", "pauseDisplay": "@Panel",
              "fadeObj": "@Fade", "timer": "@Timer", "pauseButton": "@PauseButton", "playButton": "@Play",
              "returnHome": "@Home", "changeVehicle": "@Vehicles", "returnButton": null}]}]})");
        pause = get<Pause>("PauseControl");
        ASSERT_NE(pause, nullptr);
        // The static instance must be the component just loaded, not one left from an earlier
        // scene.
        ASSERT_EQ(Pause::instance.get(), pause);
    }
    Pause* pause = nullptr;
};

TEST_F(PauseTest, PausingShowsThePanelAndResumingHidesIt) {
    pause->PauseGame();
    EXPECT_EQ(h->clock().timeScale(), 0.0f);
    for (const char* on : {"Panel", "Fade", "Play", "Home", "Vehicles"})
        EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"Timer", "PauseButton"}) EXPECT_FALSE(shown(off)) << off;

    pause->PauseGame();
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    EXPECT_FALSE(pause->isGamePaused);
    for (const char* off : {"Panel", "Fade", "Play", "Home", "Vehicles"})
        EXPECT_FALSE(shown(off)) << off;
    for (const char* on : {"Timer", "PauseButton"}) EXPECT_TRUE(shown(on)) << on;
}

TEST_F(PauseTest, WhilePausingIsForbiddenTheVehicleButtonsStayAway) {
    // Forbidding the pause does not keep PauseGame from opening the panel; it keeps Vehicles
    // hidden.
    pause->AllowPause(false);
    pause->PauseGame();
    EXPECT_TRUE(shown("Panel"));
    EXPECT_FALSE(shown("Vehicles"));
}

TEST_F(PauseTest, SlowMotionCountsAsPausedAndResumes) {
    // PauseGame was not called before, yet from 0.5 it goes up to 1.0 instead of down to 0.
    h->clock().setTimeScale(0.5f);
    pause->PauseGame();
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    EXPECT_FALSE(pause->isGamePaused);
}

TEST_F(PauseTest, TheHomeButtonRunsTheGameAgainAndLeavesAfterItsClick) {
    pause->PauseGame();
    pause->ReturnHome("Job Board");
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    EXPECT_EQ(clipsStarted("click"), 1);
    // The two waits bracket the clip's end: for a 0.3 s click, 0.25 s is too early and 0.35 s is
    // past it.
    runFor(kClickClip - 0.05);
    EXPECT_EQ(h->sceneName(), "Site");
    runFor(0.1);
    EXPECT_EQ(h->sceneName(), "Job Board");
}

}  // namespace
