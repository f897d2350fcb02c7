/*
 * Follows spoken lines through the speech box and checks when each stage comes. StartTextBox hands
 * a message to its box, which opens with the text and the radio sound, then plays the voice with
 * the music at half volume. When the voice ends the box is interuptable; it then either goes on to
 * nextMessage after a second or waits hideAfterSeconds, sets Close and switches its object off a
 * second later. A message that arrives before the voice has ended is judged by priority. The last
 * tests start lines from trigger areas by calling onTriggerEnter2D directly.
 */
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxCollider.h"
#include "dialogue/NewTextBoxMessage.h"
#include "localization/Localizer.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/UIText.h"

using dialogue_test::kTol;
using platform::Animator;
using wheelwise::NewTextBox;
using wheelwise::NewTextBoxCollider;
using wheelwise::NewTextBoxMessage;

namespace {

// The speech box of a site with a few messages: A (voice 2.0 s, priority 1) chains to B
// (1.5 s) and C (1.0 s); D (priority 0), L (priority 2) and Q (no voice) stand alone.
class SpeechBox : public dialogue_test::DialogueFixture {
protected:
    // The waits are chosen to tell lines apart: ChainA and ChainB ask for 9 s and ChainC for 2 s,
    // so a box that used the wrong line's wait would close 7 s late. Q names a key that the
    // language table lacks, and Lonely has no box.
    SpeechBox() {
        load(R"(
            {"name": "Box", "active": false, "components": [
                {"class": "NewTextBox", "textfield": "@Box/Text", "dropZoneBack": "@Box/Back", "audioObject": "@Radio",
                 "radioOn": "Audio/radio_on.wav", "radioOff": "Audio/radio_off.wav", "backgroundMusic": "@Music",
                 "anim": "@Box", "talkTime": 2.5},
                {"class": "Animator", "controller": "Animations/Box.json"}],
             "children": [{"name": "Text", "components": [{"class": "UIText"}]}, {"name": "Back"}]},
            {"name": "A", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_a",
                 "voToPlay": "Audio/Voice/a.wav", "priority": 1, "hideAfterSeconds": 3}]},
            {"name": "ChainA", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_a",
                 "voToPlay": "Audio/Voice/a.wav", "priority": 1, "nextMessage": "@ChainB", "hideAfterSeconds": 9}]},
            {"name": "ChainB", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_b",
                 "voToPlay": "Audio/Voice/b.wav", "priority": 1, "nextMessage": "@ChainC", "hideAfterSeconds": 9}]},
            {"name": "ChainC", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_c",
                 "voToPlay": "Audio/Voice/c.wav", "priority": 1, "hideAfterSeconds": 2, "useBorder": false}]},
            {"name": "D", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_d",
                 "voToPlay": "Audio/Voice/b.wav", "priority": 0, "hideAfterSeconds": 1}]},
            {"name": "L", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_b",
                 "voToPlay": "Audio/Voice/c.wav", "priority": 2, "hideAfterSeconds": 1}]},
            {"name": "Q", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_missing",
                 "priority": 1, "hideAfterSeconds": 1}]},
            {"name": "Lonely", "components": [{"class": "NewTextBoxMessage", "enterText": "zv_a"}]}
        )");
        box = get<NewTextBox>("Box");
        anim = get<Animator>("Box");
    }
    // Gives null for a name that is not in the scene, and the tests use the result unchecked, so
    // the names must match the list above.
    NewTextBoxMessage* msg(const std::string& name) { return get<NewTextBoxMessage>(name); }
    [[nodiscard]] std::string label() { return get<platform::UIText>("Box/Text")->text; }
    // The box closes by switching its own object off, so the object's own flag tells whether it
    // shows.
    [[nodiscard]] bool open() { return object("Box")->activeSelf(); }

    NewTextBox* box = nullptr;
    Animator* anim = nullptr;
};

// One line on the clock: radio sound from 0 to 0.5 s, voice to 2.5 s, Close at 5.5 s, object off
// at 6.5 s. Each runUntil measures from its own call, so the expected values are the lengths of
// the stages, not these totals.
TEST_F(SpeechBox, OneLineFromRadioOnToClosed) {
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(open());
    msg("A")->StartTextBox();
    EXPECT_TRUE(open());
    EXPECT_EQ(label(), "Line A") << "the whole line shows at once";
    EXPECT_TRUE(object("Box/Back")->activeSelf());
    EXPECT_EQ(box->currentMessage(), msg("A"));
    EXPECT_EQ(started("radio_on"), 1);
    // The controller has a single state and no transitions to use a trigger up, so what the box
    // sets stays readable through getBool.
    EXPECT_TRUE(anim->getBool("Talk"));
    // The box counts as busy from the start, during the radio sound too, not just while the voice
    // plays.
    EXPECT_FALSE(box->interuptable());

    EXPECT_NEAR(runUntil([&] { return radioClip() == "a"; }), 0.5, kTol)
        << "the voice follows the radio sound";
    // Half of the 0.8 that the scene gives the music.
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f) << "music at half while the voice speaks";
    EXPECT_NEAR(runUntil([&] { return box->interuptable(); }), 2.0, kTol);
    EXPECT_FALSE(anim->getBool("Talk"));
    EXPECT_TRUE(anim->getBool("Idle"));
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f) << "and back when it ends";
    EXPECT_TRUE(open());

    EXPECT_NEAR(runUntil([&] { return anim->getBool("Close"); }), 3.0, kTol) << "hideAfterSeconds";
    EXPECT_EQ(started("radio_off"), 1);
    // The object stays on for a second after Close, which leaves the closing animation time to
    // play.
    EXPECT_NEAR(runUntil([&] { return !open(); }), 1.0, kTol);
    EXPECT_EQ(box->currentMessage(), nullptr);
}

// On the clock B starts at 3.5 s, C at 6.5 s, Close comes at 10 s and the object goes off at 11 s.
TEST_F(SpeechBox, AChainOfThreeLinesOneSecondApart) {
    msg("ChainA")->StartTextBox();
    // No frame has run since the start, so this is still the line's starting time.
    const double t0 = now();
    EXPECT_EQ(label(), "Line A");
    double atB = runUntil([&] { return box->currentMessage() == msg("ChainB"); });
    EXPECT_NEAR(atB, 0.5 + 2.0 + 1.0, kTol) << "radio on, voice A, a second's pause";
    EXPECT_EQ(label(), "Line B");
    EXPECT_EQ(started("radio_on"), 2) << "each line of the chain opens with the radio sound";
    double atC = runUntil([&] { return box->currentMessage() == msg("ChainC"); });
    EXPECT_NEAR(atC, 0.5 + 1.5 + 1.0, kTol);
    EXPECT_EQ(label(), "Line C");
    EXPECT_FALSE(object("Box/Back")->activeSelf()) << "C goes without a border";
    EXPECT_EQ(started("a"), 1);
    EXPECT_EQ(started("b"), 1);

    // With the 9 s of the first line this would be 10.5 s instead of 3.5 s.
    EXPECT_NEAR(runUntil([&] { return anim->getBool("Close"); }), 0.5 + 1.0 + 2.0, kTol)
        << "the box closes after the last line's hideAfterSeconds, not the first's";
    EXPECT_NEAR(runUntil([&] { return !open(); }), 1.0, kTol);
    // The total gathers the lateness of four waits in a row, hence the wider tolerance.
    EXPECT_NEAR(now() - t0, 3.5 + 3.0 + 3.5 + 1.0, 3 * kTol);
    EXPECT_EQ(started("c"), 1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
}

// The lower number wins: while A speaks at 1, L at 2 is refused and D at 0 cuts in. Once a voice
// has ended, priority no longer counts and L gets its turn.
TEST_F(SpeechBox, PriorityDecidesWhoSpeaks) {
    msg("A")->StartTextBox();
    runFor(1.0);  // A's voice is speaking
    ASSERT_EQ(radioClip(), "a");

    msg("L")->StartTextBox();  // priority 2 while a priority-1 line speaks
    EXPECT_EQ(box->currentMessage(), msg("A")) << "refused";
    EXPECT_EQ(label(), "Line A");
    // A refused message leaves no trace: text, current message and sound count stay as they were.
    EXPECT_EQ(started("radio_on"), 1);

    msg("D")->StartTextBox();  // priority 0 cuts in at once
    EXPECT_EQ(box->currentMessage(), msg("D"));
    EXPECT_EQ(label(), "Line D");
    EXPECT_EQ(started("radio_on"), 2);
    // D begins with its radio sound, so the music is back at full volume until D's voice starts.
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f) << "the cut line gives the music back";
    EXPECT_NEAR(runUntil([&] { return radioClip() == "b"; }), 0.5, kTol);
    // 0.4 and not 0.2: the halving starts from the restored 0.8, not from the volume A had already
    // lowered.
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
    runUntil([&] { return box->interuptable(); });
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f) << "not the half volume of the line that was cut";

    msg("L")->StartTextBox();  // once the voice has ended, any message replaces the line
    EXPECT_EQ(box->currentMessage(), msg("L"));
    EXPECT_EQ(label(), "Line B");
}

// Both messages have priority 1, so a tie goes to the newcomer; only a higher number is refused.
TEST_F(SpeechBox, TheSamePriorityCutsInToo) {
    msg("A")->StartTextBox();
    runFor(1.0);
    msg("ChainB")->StartTextBox();
    EXPECT_EQ(box->currentMessage(), msg("ChainB"));
    EXPECT_EQ(radioClip(), "")
        << "the cut line's voice stops at once, not over the new radio sound";
    EXPECT_NEAR(runUntil([&] { return radioClip() == "b"; }), 0.5, kTol);
}

// The restart comes 1 s into a close wait of 3 s. Were that wait left running, Close would come 2
// s after the restart, 1.5 s into the new voice, instead of 5 s after that voice begins.
TEST_F(SpeechBox, TheSameMessageAfterItsVoiceIsSpokenAgain) {
    msg("A")->StartTextBox();
    runUntil([&] { return box->interuptable(); });
    runFor(1.0);  // waiting to close
    msg("A")->StartTextBox();
    EXPECT_EQ(started("radio_on"), 2);
    // Idle was set when the first voice ended, so it has to be cleared by the second start.
    EXPECT_FALSE(anim->getBool("Idle")) << "the panel's animation starts again";
    EXPECT_NEAR(runUntil([&] { return radioClip() == "a"; }), 0.5, kTol);
    EXPECT_EQ(started("a"), 2);
    EXPECT_NEAR(runUntil([&] { return anim->getBool("Close"); }), 2.0 + 3.0, kTol)
        << "its close wait starts over";
}

// talkTime is not a fixed setting: a line with a voice overwrites it with its clip's length, and a
// line without one uses whatever it finds. Q therefore talks for 2.5 s at first and for 2.0 s
// after A has spoken.
TEST_F(SpeechBox, ALineWithoutAVoiceTalksForTheTimeLeftBefore) {
    msg("Q")->StartTextBox();  // no voice yet: the scene's 2.5 s
    EXPECT_EQ(label(), "Key: 'zv_missing' not found!");
    EXPECT_NEAR(runUntil([&] { return box->interuptable(); }), 0.5 + 2.5, kTol);
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f) << "no voice, no lowered music";

    msg("A")->StartTextBox();  // sets talkTime to its clip's 2.0 s
    runUntil([&] { return box->interuptable(); });
    msg("Q")->StartTextBox();
    EXPECT_NEAR(runUntil([&] { return box->interuptable(); }), 0.5 + 2.0, kTol);
    EXPECT_FLOAT_EQ(box->talkTime, 2.0f);
}

// The line shows and speaks in the language in use: the French clip of a line where it has
// one (its own length sets the talk time), the English clip where it has none; a change of
// language reaches the next line, not the one being spoken.
TEST_F(SpeechBox, TheVoiceFollowsTheLanguage) {
    // The scene is already loaded when these files are written, so the box and the localizer have
    // to find them at the time of use.
    h.content().write(
        "Languages/french.json",
        R"({"zv_a": "Ligne A", "zv_b": "Ligne B", "zv_c": "Ligne C", "zv_d": "Ligne D"})");
    // 3.0 s against the 2.0 s of the English clip, so the length alone shows which of the two was
    // played.
    h.content().write("Audio/Voice/french/a.wav", audio_test::wavBytes(8000, 1, 16, 3.0));
    auto* localizer = wheelwise::Localizer::instance.get();
    ASSERT_NE(localizer, nullptr);
    // Both clips are called "a", so radioClip() cannot tell the languages apart; the path can.
    auto startedPath = [&] { return audio->history().back().path; };

    localizer->CurrentLanguage(wheelwise::Localizer::SupportedLanguage::French);
    msg("A")->StartTextBox();
    EXPECT_EQ(label(), "Ligne A");
    EXPECT_NEAR(runUntil([&] { return radioClip() == "a"; }), 0.5, kTol);
    EXPECT_EQ(startedPath(), "Audio/Voice/french/a.wav");
    EXPECT_NEAR(runUntil([&] { return box->interuptable(); }), 3.0, kTol)
        << "the French clip's length, not the English one's 2 s";

    msg("D")->StartTextBox();  // no French clip: the English one
    runUntil([&] { return radioClip() == "b"; });
    EXPECT_EQ(startedPath(), "Audio/Voice/b.wav");
    EXPECT_EQ(label(), "Ligne D");
    runUntil([&] { return box->interuptable(); });

    msg("A")->StartTextBox();
    runUntil([&] { return radioClip() == "a"; });
    localizer->CurrentLanguage(wheelwise::Localizer::SupportedLanguage::English);
    bool frenchGoesOn = false;
    // The list holds the music as well, so the voice is looked for among all the sounds playing.
    for (const auto& sound : audio->playing())
        frenchGoesOn |= sound.path == "Audio/Voice/french/a.wav";
    EXPECT_TRUE(frenchGoesOn) << "the line being spoken goes on";
    runUntil([&] { return box->interuptable(); });
    msg("A")->StartTextBox();
    EXPECT_EQ(label(), "Line A");
    runUntil([&] { return radioClip() == "a"; });
    EXPECT_EQ(startedPath(), "Audio/Voice/a.wav") << "the next line speaks English";
}

// 0.2 s of the 0.5 s radio wait pass before the pause, and the 5 s of paused frames count for
// nothing, which leaves 0.3 s.
TEST_F(SpeechBox, PausedGameHoldsEveryWait) {
    msg("A")->StartTextBox();
    runFor(0.2);
    h->clock().setTimeScale(0);
    runFor(5.0);
    EXPECT_EQ(started("a"), 0) << "the radio-on wait is game time";
    h->clock().setTimeScale(1);
    EXPECT_NEAR(runUntil([&] { return radioClip() == "a"; }), 0.3, kTol);
}

TEST_F(SpeechBox, AMessageWithoutABoxOnlyLogs) {
    platform::LogCapture log;
    msg("Lonely")->StartTextBox();
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "has no text box"));
    // A null message is accepted by the box as well and leaves it without a current one.
    box->SetMessage(nullptr);
    EXPECT_EQ(box->currentMessage(), nullptr);
}

// Trigger areas that start a message when the vehicle's sensor body enters.
class MessageArea : public SpeechBox {
protected:
    // The tag is what sets the two bodies apart: both have the same kind of collider, but the
    // crate is not tagged "Event".
    void SetUp() override {
        body = &h->createObject("Sensor");
        body->setTag("Event");
        sensor = body->addComponent<platform::BoxCollider2D>();
        other = &h->createObject("Crate");
        crateCollider = other->addComponent<platform::BoxCollider2D>();
    }
    NewTextBoxCollider* area(bool playOnce) {
        auto* a = h->createObject("Area").addComponent<NewTextBoxCollider>();
        a->text = msg("L");
        a->playOnce = playOnce;
        return a;
    }
    // Enters the area and lets the line finish.
    void enter(NewTextBoxCollider* a, platform::Collider2D& who) {
        a->onTriggerEnter2D(who);
        // L's voice ends at 1.5 s, Close comes at 2.5 s and the object goes off at 3.5 s. After 3
        // s the box is thus still on but takes any message, so the next entry is not refused on
        // priority.
        runFor(3.0);
    }
    platform::Object* body = nullptr;
    platform::Object* other = nullptr;
    platform::Collider2D* sensor = nullptr;
    platform::Collider2D* crateCollider = nullptr;
};

TEST_F(MessageArea, PlayOnceFiresOncePerScene) {
    NewTextBoxCollider* a = area(true);
    // The crate goes first to show that a wrong body does not use up the single play.
    enter(a, *crateCollider);
    EXPECT_EQ(started("radio_on"), 0) << "only the Event body counts";
    enter(a, *sensor);
    enter(a, *sensor);
    EXPECT_EQ(started("radio_on"), 1);
    EXPECT_FALSE(a->doPlay());
}

TEST_F(MessageArea, WithoutPlayOnceEveryEntryStartsTheLine) {
    NewTextBoxCollider* a = area(false);
    for (int i = 0; i < 3; ++i) enter(a, *sensor);
    EXPECT_EQ(started("radio_on"), 3);
}

}  // namespace
