/*
 * Calls the hint volumes' trigger and text methods directly and follows the one hint box they
 * share through its label, animator flags, sounds and log. The fixture loads a single scene with a
 * volume for each kind of line, and a test picks the ones it needs by name. The box's isSpeaking,
 * isMultiple and isLeaving flags outlive a single call, so what one volume has started decides
 * what the next one may do. Waits are measured with runUntil, each counted from the moment the
 * previous wait ended.
 */
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "dialogue/TextBox.h"
#include "dialogue/UIHintVolume.h"
#include "localization/Localizer.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/UIText.h"

using dialogue_test::kTol;
using platform::Animator;
using wheelwise::TextBox;
using wheelwise::UIHintVolume;

namespace {

// The hint box (tag "TextBox") and hint volumes: Quiet (no voice, hideAfterSeconds 2), Voiced
// (voice 1.5 s), First -> Second (a chain), Aside (not a priority line), Once (destroyOnExit).
class Hints : public dialogue_test::DialogueFixture {
protected:
    // The box is loaded inactive, so shown() turns true only when a volume opens it. Once has no
    // TextBox reference, which leaves it to find the box by tag.
    Hints() {
        load(R"(
            {"name": "HintBox", "tag": "TextBox", "active": false, "components": [
                {"class": "TextBox", "textfield": "@HintBox/Text", "dropZoneBack": "@HintBox/Back", "audioObject": "@Radio",
                 "radioOn": "Audio/radio_on.wav", "radioOff": "Audio/radio_off.wav", "backgroundMusic": "@Music"},
                {"class": "Animator", "controller": "Animations/HintBox.json"}],
             "children": [{"name": "Text", "components": [{"class": "UIText"}]}, {"name": "Back"}]},
            {"name": "Quiet", "components": [{"class": "UIHintVolume", "TextBox": "@HintBox", "enterText": "Drive on!",
                 "hideAfterSeconds": 2}]},
            {"name": "Voiced", "components": [{"class": "UIHintVolume", "TextBox": "@HintBox", "enterText": "Listen!",
                 "voToPlay": "Audio/Voice/b.wav", "hideAfterSeconds": 1, "useBorder": false}]},
            {"name": "First", "components": [{"class": "UIHintVolume", "TextBox": "@HintBox", "enterText": "One",
                 "voToPlay": "Audio/Voice/c.wav", "nextLine": "@Second", "hideAfterSeconds": 1}]},
            {"name": "Second", "components": [{"class": "UIHintVolume", "TextBox": "@HintBox", "enterText": "Two",
                 "voToPlay": "Audio/Voice/c.wav", "hideAfterSeconds": 1}]},
            {"name": "Aside", "components": [{"class": "UIHintVolume", "TextBox": "@HintBox", "enterText": "Aside",
                 "priorityLine": false, "hideAfterSeconds": 1}]},
            {"name": "Once", "components": [{"class": "UIHintVolume", "enterText": "Only once", "voToPlay": "Audio/Voice/c.wav",
                 "destroyOnExit": true, "hideAfterSeconds": 1}]}
        )");
        hintBox = get<TextBox>("HintBox");
        anim = get<Animator>("HintBox");
        // Stands for the vehicle: the "Event" tag is what sets it apart from the untagged crate,
        // whose entry starts no hint.
        platform::Object& s = h->createObject("Sensor");
        s.setTag("Event");
        sensor = s.addComponent<platform::BoxCollider2D>();
        crate = h->createObject("Crate").addComponent<platform::BoxCollider2D>();
        h.frames(1, dialogue_test::kDt);  // the volumes' first update takes the box's animator
    }
    UIHintVolume* hint(const std::string& name) { return get<UIHintVolume>(name); }
    [[nodiscard]] std::string label() { return get<platform::UIText>("HintBox/Text")->text; }
    [[nodiscard]] bool shown() { return object("HintBox")->activeSelf(); }

    // These four point at objects the scene owns. The box is only switched off when it closes,
    // never destroyed here, so the pointers hold for the whole test.
    TextBox* hintBox = nullptr;
    Animator* anim = nullptr;
    platform::Collider2D* sensor = nullptr;
    platform::Collider2D* crate = nullptr;
};

// Traces a whole hint with no voice clip: 1 s lead-in, 5 s of talk, 2 s of hideAfterSeconds, 1 s
// of closing, so the box is gone 9 s after the entry.
TEST_F(Hints, DrivingThroughAQuietHint) {
    platform::LogCapture log;
    hint("Quiet")->onTriggerEnter2D(*sensor);
    EXPECT_TRUE(shown());
    EXPECT_EQ(label(), "Drive on!") << "shown as written";
    EXPECT_TRUE(object("HintBox/Back")->activeSelf());
    EXPECT_TRUE(anim->getBool("Talk"));
    EXPECT_TRUE(hintBox->isSpeaking);
    EXPECT_EQ(started("radio_on"), 1);
    EXPECT_TRUE(log.has("Talk length 5.000000"));

    EXPECT_NEAR(runUntil([&] { return !hintBox->isSpeaking; }), 1.0 + 5.0, kTol)
        << "1 s lead-in, 5 s of talk";
    EXPECT_TRUE(log.has("Done talking"));
    EXPECT_TRUE(anim->getBool("Idle"));
    EXPECT_FALSE(anim->getBool("Talk"));
    // Counted from the end of the talk, so the 2 s are the volume's hideAfterSeconds alone.
    EXPECT_NEAR(runUntil([&] { return hintBox->isLeaving; }), 2.0, kTol) << "hideAfterSeconds";
    EXPECT_TRUE(log.has("Closing textbox"));
    EXPECT_TRUE(anim->getBool("Close"));
    // The box stays visible for a second after isLeaving is set, and the flag is cleared by the
    // time it is hidden.
    EXPECT_NEAR(runUntil([&] { return !shown(); }), 1.0, kTol);
    EXPECT_FALSE(hintBox->isLeaving);
}

TEST_F(Hints, AVoicedHintSpeaksWithTheMusicDown) {
    hint("Voiced")->onTriggerEnter2D(*sensor);
    // useBorder is false for this volume; Quiet leaves the field out and gets the border.
    EXPECT_FALSE(object("HintBox/Back")->activeSelf());
    EXPECT_NEAR(runUntil([&] { return radioClip() == "b"; }), 1.0, kTol);
    // Half of the 0.8 that the music returns to when the line ends.
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
    // Timed from the start of the clip, so the lead-in is not part of it; the volume's
    // hideAfterSeconds of 1 would give a different figure.
    EXPECT_NEAR(runUntil([&] { return !hintBox->isSpeaking; }), 1.5, kTol) << "the clip's length";
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
}

TEST_F(Hints, AHintSpeaksForTheLengthOfTheClipInTheLanguageInUse) {
    h.content().write("Languages/spanish.json", R"({"zv_a": "Línea A"})");
    // Lasts 2.5 s against the default clip's 1.5 s, so the measured talk shows which file the
    // length was taken from.
    h.content().write("Audio/Voice/spanish/b.wav", audio_test::wavBytes(8000, 1, 16, 2.5));
    wheelwise::Localizer::instance->CurrentLanguage(
        wheelwise::Localizer::SupportedLanguage::Spanish);
    hint("Voiced")->onTriggerEnter2D(*sensor);
    runUntil([&] { return radioClip() == "b"; });
    // Both files count as clip "b", so only the full path tells the Spanish one from the default.
    EXPECT_EQ(audio->history().back().path, "Audio/Voice/spanish/b.wav");
    EXPECT_NEAR(runUntil([&] { return !hintBox->isSpeaking; }), 2.5, kTol);
}

TEST_F(Hints, LeavingEarlyStartsTheSameClosingWait) {
    hint("Quiet")->onTriggerEnter2D(*sensor);
    runFor(1.0);
    platform::LogCapture log;
    // One second into a talk that would end at 6 s: the 2 s wait runs from the exit, so closing
    // starts at 3 s and the box is hidden at 4 s.
    hint("Quiet")->onTriggerExit2D(*crate);  // whatever the body
    EXPECT_TRUE(log.has("Close text?"));
    EXPECT_NEAR(runUntil([&] { return hintBox->isLeaving; }), 2.0, kTol)
        << "closes before the talk is over";
    EXPECT_NEAR(runUntil([&] { return !shown(); }), 1.0, kTol);
    // Runs from 4 s to 10 s after the entry, past the 9 s at which the uninterrupted hint would
    // have finished closing, so a leftover step would show up here.
    runFor(6.0);
    EXPECT_FALSE(shown()) << "the talk's own close wait finds nothing to reopen";
    hint("Quiet")->StartTextBox();
    EXPECT_TRUE(shown()) << "the line is ready again once the box has closed";
}

TEST_F(Hints, ADirectCallWaitsButAnEnteringBodyCutsIn) {
    hint("Voiced")->onTriggerEnter2D(*sensor);
    // Half a second is still inside the 1 s lead-in, so Voiced holds the box but its clip has not
    // started.
    runFor(0.5);
    platform::LogCapture log;
    hint("Quiet")->StartTextBox();
    EXPECT_EQ(label(), "Listen!") << "ignored while the box speaks";
    EXPECT_FALSE(log.has("isSpeakingisfalse"));

    hint("Quiet")->onTriggerEnter2D(*crate);
    EXPECT_EQ(label(), "Listen!") << "a body that is not the vehicle's sensor is ignored";

    // The same call as the one just above with only the collider changed: the sensor may cut a
    // line that is under way, where StartTextBox had to give up.
    hint("Quiet")->onTriggerEnter2D(*sensor);
    EXPECT_EQ(label(), "Drive on!");
    EXPECT_EQ(started("radio_on"), 2);
    // The cut line's sequence has ended: it neither speaks its clip nor closes the box later.
    runFor(3.0);
    // Clip b was due 0.5 s after the cut, well within these 3 s. Quiet's own line takes 1 + 5 = 6
    // s, so the box must still be open and speaking.
    EXPECT_EQ(started("b"), 0);
    EXPECT_TRUE(hintBox->isSpeaking);
    EXPECT_TRUE(shown());
}

TEST_F(Hints, AChainSpeaksItsSecondLineASecondAfterTheFirst) {
    platform::LogCapture log;
    hint("First")->StartTextBox();
    EXPECT_EQ(label(), "One");
    double firstEnds = runUntil([&] { return !hintBox->isSpeaking; });
    EXPECT_NEAR(firstEnds, 1.0 + 1.0, kTol);
    // isSpeaking is already false in the gap between two lines; isMultiple is what still marks the
    // chain as running.
    EXPECT_TRUE(hintBox->isMultiple);

    hint("Aside")->onTriggerEnter2D(*sensor);
    EXPECT_EQ(label(), "One") << "a non-priority hint does not cut into a chain";
    hint("First")->onTriggerExit2D(*sensor);
    // No frame runs between the end of the first line and this wait, so the 1 s is the whole gap
    // before the second line.
    EXPECT_NEAR(runUntil([&] { return label() == "Two"; }), 1.0, kTol);
    EXPECT_TRUE(log.has("Next line?"));
    EXPECT_FALSE(hintBox->isLeaving)
        << "leaving a line that has a next line does not close the box";

    EXPECT_NEAR(runUntil([&] { return !hintBox->isSpeaking; }), 1.0 + 1.0, kTol);
    // Second has no nextLine, so the chain ends here with the ordinary closing: its
    // hideAfterSeconds of 1, then a second to close.
    EXPECT_NEAR(runUntil([&] { return hintBox->isLeaving; }), 1.0, kTol);
    EXPECT_NEAR(runUntil([&] { return !shown(); }), 1.0, kTol);
    EXPECT_FALSE(hintBox->isMultiple);
    hint("Aside")->onTriggerEnter2D(*sensor);
    EXPECT_EQ(label(), "Aside") << "once the chain is over";
}

TEST_F(Hints, ALineDoesNotRestartUntilTheBoxHasClosed) {
    hint("Quiet")->onTriggerEnter2D(*sensor);
    runUntil([&] { return !hintBox->isSpeaking; });
    // The talk is over but the box is still open in its 2 s closing wait, so even the vehicle's
    // sensor cannot start the same line again.
    hint("Quiet")->onTriggerEnter2D(*sensor);
    EXPECT_EQ(started("radio_on"), 1);
    hint("Quiet")->NutsBoltsText();  // touched props skip the checks
    EXPECT_EQ(started("radio_on"), 2);
}

TEST_F(Hints, DestroyOnExitSpeaksOncePerScene) {
    UIHintVolume* once = hint("Once");
    once->StartTextBox();  // finds the box by its tag
    EXPECT_EQ(once->textBoxObject.get(), object("HintBox"));
    EXPECT_EQ(label(), "Only once");
    runUntil([&] { return !shown(); });
    // Gives the removal a frame to happen. The pointer once must not be used from here on, so the
    // object is looked up by name instead.
    h.frames(1, dialogue_test::kDt);
    EXPECT_EQ(object("Once"), nullptr) << "removed once its box closed";
    EXPECT_EQ(started("c"), 1);
}

TEST_F(Hints, WithoutAHintBoxNothingBreaks) {
    // The box object stays in the scene; losing its tag is what hides it from Once, the one volume
    // without a reference of its own.
    object("HintBox")->setActive(false);
    object("HintBox")->setTag("Untagged");
    platform::LogCapture log;
    hint("Once")->StartTextBox();
    // Closing with no box must be as harmless as starting, and the 2 s that follow let any wait
    // either call began run out.
    hint("Once")->CloseTextBox();
    runFor(2.0);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "finds no hint box"));
}

}  // namespace
