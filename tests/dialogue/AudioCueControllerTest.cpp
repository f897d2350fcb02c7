/*
 * Plays spoken remarks through the cue controller and checks the quiet time that keeps them apart.
 * PlayAudioCue picks one message of an array and passes it to the box, then sets cueTimer to 15 s,
 * whether or not the box accepts the message. Until the timer has run down, unforced calls are
 * dropped without touching it; a forced call goes through and sets it to 15 s again. An array with
 * nothing to play leaves both box and timer alone. Time passes only through the fixture's frames.
 */
#include <gtest/gtest.h>

#include <map>

#include "DialogueFixture.h"
#include "dialogue/AudioCueController.h"
#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "platform/Log.h"

using dialogue_test::kTol;
using wheelwise::AudioCueController;
using wheelwise::NewTextBox;
using wheelwise::NewTextBoxMessage;

namespace {

// Remarks of priority 5 (three speed remarks, one dirty-screen remark) and a job line of
// priority 1, all short (no voice, talkTime 0.5 s) so the box is free again quickly.
class Cues : public dialogue_test::DialogueFixture {
protected:
    // The remarks share one box with the job line, so the box's own priorities come into play as
    // well. jumpCues is an empty list, snowCues holds two nulls and rainCues is left out: three
    // ways for an array to have nothing to play.
    Cues() {
        load(R"(
            {"name": "Box", "active": false, "components": [
                {"class": "NewTextBox", "audioObject": "@Radio", "radioOn": "Audio/radio_on.wav", "talkTime": 0.5}]},
            {"name": "Speed1", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_a", "priority": 5}]},
            {"name": "Speed2", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_b", "priority": 5}]},
            {"name": "Speed3", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_c", "priority": 5}]},
            {"name": "Dirt", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_d", "priority": 5}]},
            {"name": "Job", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_a",
                 "voToPlay": "Audio/Voice/a.wav", "priority": 1, "hideAfterSeconds": 5}]},
            {"name": "Cues", "components": [{"class": "AudioCueController",
                 "speedCues": ["@Speed1", "@Speed2", "@Speed3"], "dirtScreenCues": ["@Dirt"], "jumpCues": [],
                 "snowCues": [null, null]}]}
        )");
        cues = AudioCueController::instance.get();
        // The box starts switched off and is still found, because the fixture's lookup does not
        // ask whether an object is active.
        box = get<NewTextBox>("Box");
    }
    // Plays a speed remark; true when one of them went to the box.
    bool speed(bool force = false) {
        // The box starts its radio sound for each message it accepts, so a higher count means a
        // remark got through, even when the same remark is picked twice running.
        int before = started("radio_on");
        cues->PlayAudioCue(cues->speedCues, force);
        return started("radio_on") > before;
    }

    AudioCueController* cues = nullptr;
    NewTextBox* box = nullptr;
};

TEST_F(Cues, TheControllerOfTheSceneIsTheInstance) {
    ASSERT_NE(cues, nullptr);
    EXPECT_EQ(cues, get<AudioCueController>("Cues"));
    EXPECT_EQ(cues->speedCues.size(), 3u);
}

TEST_F(Cues, FifteenSecondsOfQuietAfterARemark) {
    EXPECT_TRUE(speed());
    EXPECT_FLOAT_EQ(cues->cueTimer(), 15.0f);
    runFor(10.0);
    EXPECT_FALSE(speed()) << "10 s later: too soon";
    EXPECT_NEAR(cues->cueTimer(), 5.0f, kTol)
        << "and a dropped remark does not restart the quiet time";
    // 10 + 4.9 s leaves 0.1 s on the timer, so the call is dropped; 0.2 s more makes 15.1 s and
    // the next one plays.
    runFor(4.9);
    EXPECT_FALSE(speed());
    runFor(0.2);
    EXPECT_TRUE(speed()) << "after 15 s the next remark plays";
}

TEST_F(Cues, AForcedRemarkIsNotHeldBackAndRestartsTheQuietTime) {
    EXPECT_TRUE(speed());
    runFor(10.0);
    cues->PlayAudioCue(cues->dirtScreenCues, true);
    EXPECT_EQ(box->currentMessage(), get<NewTextBoxMessage>("Dirt"));
    EXPECT_FLOAT_EQ(cues->cueTimer(), 15.0f);
    // One deadline: the first remark's countdown must not keep running beside the second's
    // and shorten the quiet time to half.
    runFor(10.0);
    EXPECT_NEAR(cues->cueTimer(), 5.0f, kTol);
    EXPECT_FALSE(speed()) << "10 s after the forced remark";
    // Counted from the forced remark: 10 + 5.1 is 15.1 s.
    runFor(5.1);
    EXPECT_TRUE(speed());
}

// The controller starts its timer without regard to the box's answer. A lower number is the
// stronger priority, so the job line at 1 holds off a remark at 5.
TEST_F(Cues, ARemarkRefusedByTheBoxStillStartsTheQuietTime) {
    get<NewTextBoxMessage>("Job")->StartTextBox();
    // The radio sound takes 0.5 s and the voice 2.0 s, so at 1.0 s the voice is under way.
    runFor(1.0);  // the job line's voice speaks
    cues->PlayAudioCue(cues->speedCues, false);
    EXPECT_EQ(box->currentMessage(), get<NewTextBoxMessage>("Job"))
        << "priority 5 does not cut into priority 1";
    EXPECT_FLOAT_EQ(cues->cueTimer(), 15.0f);
}

TEST_F(Cues, EmptyArraysAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        const AudioCueController::CueArray* array;
    };
    const Case cases[] = {{"no entries", &cues->jumpCues},
                          {"never set", &cues->rainCues},
                          {"entry without a message", &cues->snowCues}};
    for (const Case& c : cases) {
        // A new capture for each case, so the message of an earlier case cannot satisfy a later
        // one.
        platform::LogCapture log;
        // Forced, so that the quiet time cannot be what keeps the box silent.
        cues->PlayAudioCue(*c.array, true);
        EXPECT_TRUE(log.has("Audio Cue Array is empty!!")) << c.name;
        EXPECT_FLOAT_EQ(cues->cueTimer(), 0.0f) << c.name << ": nothing played, no quiet time";
        EXPECT_EQ(box->currentMessage(), nullptr) << c.name;
    }
}

// No frames run between the picks: at equal priority each forced remark replaces the one before at
// once. An even pick gives about 100 of 300 to each remark, with a standard deviation near 8, so
// the bounds of 60 and 140 leave room for chance but catch an entry that is favoured or left out.
TEST_F(Cues, EveryRemarkOfTheArrayGetsItsTurn) {
    std::map<NewTextBoxMessage*, int> picks;
    for (int i = 0; i < 300; ++i) {
        cues->PlayAudioCue(cues->speedCues, true);
        ++picks[box->currentMessage()];
    }
    ASSERT_EQ(picks.size(), 3u) << "each of the three, the last one included";
    for (auto& [message, n] : picks) {
        EXPECT_GT(n, 60) << message->object().name();
        EXPECT_LT(n, 140) << message->object().name();
    }
}

TEST_F(Cues, TheQuietTimeGoesOnAfterTheControllerIsSwitchedOffAndOn) {
    EXPECT_TRUE(speed());
    runFor(5.0);
    cues->object().setActive(false);
    // The timer had 15 - 5 = 10 s left when switched off. These 20 s would have used that up if it
    // ran on, yet the same 10 s remain afterwards.
    runFor(20.0);
    cues->object().setActive(true);
    EXPECT_NEAR(cues->cueTimer(), 10.0f, kTol) << "held while off";
    runFor(10.1);
    EXPECT_TRUE(speed()) << "and not stuck above zero";
}

}  // namespace
