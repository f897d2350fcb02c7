/*
 * Presses Escape in small scenes and checks where the back key leads: to another scene, into the
 * pause, through open panels or out of the game. Flags in the scene data choose the behaviour, so
 * each test loads its own. pressKey runs two frames of 0.01 s, so an immediate result shows right
 * after it, while an exit that waits for the click sound needs runFor(kClickClip) as well.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/BackButtonController.h"
#include "frontend/Pause.h"
#include "platform/ComponentRegistry.h"

using frontend_test::FrontendFixture;
using frontend_test::kClickClip;
using frontend_test::kMenuSfx;
using platform::Key;

namespace back_test {

// Stands in for the age gate and the credits: counts the calls the back key makes.
class PanelProbe : public platform::Component {
public:
    int deactivated = 0, creditsEnded = 0;
    // Switches its own object off so that the gate is really closed when the next press comes.
    void Deactivate() {
        ++deactivated;
        object().setActive(false);
    }
    // Leaves the object active, so tests must read the counter and not whether the credits are
    // shown.
    void EndCredits() { ++creditsEnded; }
};

// Lets scene JSON create the probe by class name, and offers both methods by name to a caller that
// does not know the type.
WHEELWISE_REGISTER(PanelProbe) {
    f.op("Deactivate", &PanelProbe::Deactivate);
    f.op("EndCredits", &PanelProbe::EndCredits);
}

}  // namespace back_test

namespace {

using back_test::PanelProbe;

class BackButtonTest : public FrontendFixture {
protected:
    // A scene with the back key handler (flags given) and its StartButton and StateTransition.
    void loadWith(const std::string& flags, const std::string& moreObjects = "") {
        // Both arguments are pasted in as they are: moreObjects must begin with a comma because it
        // follows the sound object, and flags must not end with one.
        load("Here", std::string(R"({"objects": [)") + kMenuSfx + moreObjects + R"(,
            {"name": "Back", "components": [{"class": "BackButtonController", )" +
                         flags + R"(},
              {"class": "StartButton", "MenuSFX": "@MenuSFX"}, {"class": "StateTransition"}]}]})");
    }
};

TEST_F(BackButtonTest, OnTheJobBoardItGoesToTheTitle) {
    loadWith(R"("isInJobBoard": true)");
    // Nothing but the key press runs here: the 0.02 s it takes is far less than the 0.3 s click,
    // so this exit does not wait for the sound.
    pressKey(Key::Escape);
    EXPECT_EQ(h->sceneName(), "Title");
    EXPECT_FALSE(h->quitRequested());
}

TEST_F(BackButtonTest, InALevelTheFirstPressPausesAndTheSecondGoesToTheBoardAfterTheClick) {
    loadWith(R"("isInJob": true, "pauseObject": "@Panel", "pScript": "@PauseControl")", R"(,
        {"name": "Panel", "active": false}, {"name": "PauseButton"}, {"name": "PlayButton", "active": false},
        {"name": "PauseControl", "components": [{"class": "Pause", "pauseDisplay": "@Panel",
          "pauseButton": "@PauseButton", "playButton": "@PlayButton"}]})");
    pressKey(Key::Escape);
    EXPECT_EQ(h->clock().timeScale(), 0.0f);
    EXPECT_TRUE(shown("Panel"));
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_FALSE(shown("PauseButton"));
    EXPECT_TRUE(get<wheelwise::Pause>("PauseControl")->isGamePaused);
    runFor(2);  // paused: nothing leaves
    EXPECT_EQ(h->sceneName(), "Here");

    pressKey(Key::Escape);
    // The second press sets time running again before the scene changes, so the next scene does
    // not start frozen.
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    EXPECT_EQ(clipsStarted("click"), 1);
    EXPECT_EQ(h->sceneName(), "Here");  // the click plays first
    // The press has already used 0.02 s, so another 0.3 s passes the end of the click.
    runFor(kClickClip);
    EXPECT_EQ(h->sceneName(), "Job Board");
}

TEST_F(BackButtonTest, InTheTitleItQuits) {
    loadWith(R"("exitGame": true)");
    pressKey(Key::Escape);
    EXPECT_TRUE(h->quitRequested());
    EXPECT_TRUE(log.has("Leaving App"));
}

TEST_F(BackButtonTest, InTheTitleOpenPanelsCloseFirstThenItQuits) {
    loadWith(R"("exitGame": true, "ageGateObject": "@Gate", "settingsObject": "@Settings",
                "privacyObject": "@Privacy", "feedbackObject": "@Feedback", "creditsObject": "@Credits")",
             R"(,
        {"name": "Gate", "components": [{"class": "PanelProbe"}]},
        {"name": "Settings"}, {"name": "Privacy"}, {"name": "Feedback"},
        {"name": "Credits", "components": [{"class": "PanelProbe"}]})");
    pressKey(Key::Escape);  // the gate
    EXPECT_EQ(get<PanelProbe>("Gate")->deactivated, 1);
    EXPECT_TRUE(shown("Settings"));
    EXPECT_FALSE(h->quitRequested());

    pressKey(Key::Escape);  // the parents' page with its panels and the credits
    for (const char* p : {"Settings", "Privacy", "Feedback"}) EXPECT_FALSE(shown(p)) << p;
    EXPECT_EQ(get<PanelProbe>("Credits")->creditsEnded, 1);
    EXPECT_FALSE(h->quitRequested());

    // The credits object is still active, since the probe only counts the call, yet it does not
    // hold up quitting.
    pressKey(Key::Escape);
    EXPECT_TRUE(h->quitRequested());
}

TEST_F(BackButtonTest, PanelReferencesLeftEmptyAreSkipped) {
    // Covers both ways to have no panel: these two references are null, and the others are missing
    // from the data.
    loadWith(R"("exitGame": true, "ageGateObject": null, "settingsObject": null)");
    pressKey(Key::Escape);
    EXPECT_TRUE(h->quitRequested());
}

TEST_F(BackButtonTest, InPuzzleTimeItGoesToTheBoardAfterTheClick) {
    loadWith(R"("isPuzzleTime": true)");
    pressKey(Key::Escape);
    EXPECT_EQ(h->sceneName(), "Here");
    runFor(kClickClip);
    EXPECT_EQ(h->sceneName(), "Job Board");
}

TEST_F(BackButtonTest, WithoutTheKeyNothingHappens) {
    // Two flags are set so that a handler reacting to the wrong key would show, either by quitting
    // or by leaving the scene.
    loadWith(R"("exitGame": true, "isInJobBoard": true)");
    pressKey(Key::Enter);
    runFor(1);
    EXPECT_EQ(h->sceneName(), "Here");
    EXPECT_FALSE(h->quitRequested());
}

}  // namespace
