/*
 * Checks what a menu button does between its press and the scene change: it plays a clip, stops
 * the music, shows the loading screen and leaves when the clip ends. Most tests press button A or
 * B of the Menu scene, run the clock to just before or after a clip's end and read the scene name.
 * A press also marks the button as used, and that mark decides whether later presses count. The
 * last test calls StateTransition directly, without a button.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/StartButton.h"
#include "frontend/StateTransition.h"
#include "platform/AudioSource.h"
#include "platform/BackgroundWriter.h"

using frontend_test::FrontendFixture;
using frontend_test::kClickClip;
using frontend_test::kMenuSfx;
using frontend_test::kStartClip;
using wheelwise::StartButton;
using wheelwise::StateTransition;

namespace {

class StartButtonTest : public FrontendFixture {
protected:
    void SetUp() override { loadMenu(); }
    void loadMenu() {
        // A has music and a loading screen wired to it, B has neither. Next and Other are written
        // to the content as well, because a press can only lead to a scene that exists.
        load("Menu", std::string(R"({"objects": [)") + kMenuSfx + R"(,
            {"name": "Music", "components": [{"class": "AudioSource", "clip": "Audio/music.wav", "loop": true,
                                               "playOnAwake": true}]},
            {"name": "Loading", "active": false},
            {"name": "A", "components": [{"class": "StartButton", "MenuSFX": "@MenuSFX", "MusicPlayer": "@Music",
                                          "loadingScreen": "@Loading"}, {"class": "StateTransition"}]},
            {"name": "B", "components": [{"class": "StartButton", "MenuSFX": "@MenuSFX"},
                                         {"class": "StateTransition"}]}]})");
        h.writeScene("Next", R"({"objects": [{"name": "NextMarker"}]})");
        h.writeScene("Other", R"({"objects": [{"name": "OtherMarker"}]})");
        a = get<StartButton>("A");
        b = get<StartButton>("B");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    [[nodiscard]] bool saveFileExists() const {
        // Saving goes through the background writer, so a file still queued would look absent
        // without the flush.
        platform::BackgroundWriter::flush();
        return std::filesystem::exists(data.path() / "savedGames.gd");
    }

    StartButton* a = nullptr;
    StartButton* b = nullptr;
};

enum class Press { Start, Button, Level };
struct PressCase {
    const char* name;
    Press press;
    // Serves both as the length to wait and as the key to which clip name is counted.
    double clip;
    bool readsSave;
};

TEST_F(StartButtonTest, EachPressPlaysItsClipStopsTheMusicAndLeavesWhenTheClipEnds) {
    const PressCase cases[] = {
        {"PressStart", Press::Start, kStartClip, true},
        {"PressButton", Press::Button, kClickClip, false},
        {"PressLevelButton", Press::Level, kClickClip, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, since the button pressed in the case before is used and its
        // scene has been left.
        loadMenu();
        // The flush has to come before the removal: a write still queued from the case before
        // could bring the file back and spoil the readsSave check.
        platform::BackgroundWriter::flush();
        std::filesystem::remove(data.path() / "savedGames.gd");
        // Starts the count afresh, so the single clip expected below belongs to this press.
        audio->clearHistory();
        ASSERT_TRUE(get<platform::AudioSource>("Music")->isPlaying());

        switch (c.press) {
            case Press::Start:
                a->PressStart("Next");
                break;
            case Press::Button:
                a->PressButton("Next");
                break;
            case Press::Level:
                a->PressLevelButton("Next");
                break;
        }
        EXPECT_FALSE(get<platform::AudioSource>("Music")->isPlaying());
        EXPECT_EQ(clipsStarted(c.clip == kStartClip ? "start" : "click"), 1);
        EXPECT_TRUE(shown("Loading"));
        // The save file is read (and, on a first run, made) at the press, before the wait ends.
        EXPECT_EQ(saveFileExists(), c.readsSave);

        // Leaves 0.05 s on either side of the clip's end: for the 0.6 s start clip, the scene is
        // still Menu at 0.55 s and is Next at 0.65 s.
        runFor(c.clip - 0.05);
        EXPECT_EQ(h->sceneName(), "Menu");
        runFor(0.1);
        EXPECT_EQ(h->sceneName(), "Next");
    }
}

TEST_F(StartButtonTest, AUsedButtonIgnoresEveryLaterPress) {
    a->PressButton("Next");
    a->PressButton("Other");
    // A different kind of press is ignored too: the used mark belongs to the button, not to the
    // method called.
    a->PressStart("Other");
    EXPECT_EQ(clipsStarted("click"), 1);
    EXPECT_EQ(clipsStarted("start"), 0);
    runFor(kClickClip + 0.05);
    EXPECT_EQ(h->sceneName(), "Next");
}

TEST_F(StartButtonTest, TwoButtonsBothPlayAndTheFirstWaitToEndWins) {
    b->PressStart("Other");  // 0.6 s
    a->PressButton("Next");  // 0.3 s
    EXPECT_EQ(clipsStarted("start") + clipsStarted("click"), 2);
    // At 0.35 s A's wait is over and B's has 0.25 s to go, so A's scene wins although B was
    // pressed first.
    runFor(kClickClip + 0.05);
    EXPECT_EQ(h->sceneName(), "Next");
}

TEST_F(StartButtonTest, ADestinationWithNoSceneStaysAndTheButtonWorksAgain) {
    // The missing scene comes to light only after the clip. The button then has to undo its press,
    // hiding the loading screen and clearing the used mark, or the player would be stuck in the
    // menu.
    a->PressButton("Nowhere");
    runFor(kClickClip + 0.1);
    EXPECT_EQ(h->sceneName(), "Menu");
    EXPECT_FALSE(h->fatal());
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "No scene named 'Nowhere'"));
    EXPECT_FALSE(shown("Loading"));
    EXPECT_FALSE(a->used());

    a->PressButton("Next");
    runFor(kClickClip + 0.05);
    EXPECT_EQ(h->sceneName(), "Next");
}

TEST_F(StartButtonTest, TheClickAloneKeepsTheMusicAndUsesTheButtonOnlyWhenAsked) {
    a->ButtonPressSound(false);
    EXPECT_FALSE(a->used());
    EXPECT_TRUE(get<platform::AudioSource>("Music")->isPlaying());
    a->ButtonPressSound(true);
    EXPECT_TRUE(a->used());
    a->ButtonPressSound(false);  // used: silent
    EXPECT_EQ(clipsStarted("click"), 2);
    a->PressButton("Next");
    // More than three times the 0.3 s click, so a press that had counted would have left the menu
    // by now.
    runFor(1);
    EXPECT_EQ(h->sceneName(), "Menu");
}

TEST_F(StartButtonTest, WithoutMenuSoundsTheButtonLeavesAtOnce) {
    load(
        "Bare",
        R"({"objects": [{"name": "A", "components": [{"class": "StartButton"}, {"class": "StateTransition"}]}]})");
    // Next is still in the content from SetUp. With no clip to wait for, two frames are enough for
    // the change.
    get<StartButton>("A")->PressButton("Next");
    frames(2);
    EXPECT_EQ(h->sceneName(), "Next");
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "No menu sounds"));
}

TEST_F(FrontendFixture, ASceneChangeUnpausesAndUnsafeOrMissingNamesAreRefused) {
    load("Menu", R"({"objects": [{"name": "T", "components": [{"class": "StateTransition"}]}]})");
    h->clock().setTimeScale(0);
    EXPECT_TRUE(StateTransition::change(*h, "Title"));
    // The time scale is back at once, whereas the new scene is there only after the next frame.
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    frames(1);
    EXPECT_EQ(h->sceneName(), "Title");

    // Paused again, so that a refused change which touched the clock would show.
    h->clock().setTimeScale(0);
    for (const char* bad : {"", "../Title", "/Title", "Nowhere", "scenes"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StateTransition::change(*h, bad));
    }
    EXPECT_EQ(h->clock().timeScale(), 0.0f);  // a refused change leaves the pause alone
    frames(1);
    EXPECT_EQ(h->sceneName(), "Title");
    EXPECT_FALSE(h->fatal());
}

}  // namespace
