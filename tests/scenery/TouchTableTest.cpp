// Every touch handler of the scenery against the frame's input: the pointer went down this
// frame, is only held, went up this frame, or did nothing. A touch-down handler answers only
// a press of this frame; the release handler a release of this frame (or a press: "Fire1").
#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "dialogue/AudioCueController.h"
#include "dialogue/NewTextBox.h"
#include "scenery/Animal.h"
#include "scenery/AnimalSpecial.h"
#include "scenery/FunBlock.h"
#include "scenery/KnockableDoor.h"
#include "scenery/NutsandBoltsActor.h"
#include "scenery/SoftTouchActor.h"

using namespace scenery_test;

namespace {

// The scene for the whole table. The touchable props stand 2 units apart, and the objects after
// them exist to make an answer visible: a pop-up that starts hidden, a text box with the sign's
// fact, a cue controller for the block, and sound sources for the door. With maxKnocks at 1, a
// single counted press is enough to bring the door's answer.
const std::string kTouchables =
    prop("Cow", 0, 0,
         R"({"class": "AnimalSpecial"}, {"class": "AudioSource", "clip": "Audio/moo.wav"})") +
    "," +
    prop(
        "Door", 2, 0,
        R"({"class": "KnockableDoor", "maxKnocks": 1, "audioSource": "@Knock", "audioSource2": "@Answer"})") +
    "," + prop("Block", 4, 0, R"({"class": "FunBlock"})") + "," +
    prop("Sign", 6, 0, R"({"class": "NutsandBoltsActor", "dtFact": "@Facts/Dt"})") + "," +
    prop("Toy", 8, 0, R"({"class": "SoftTouchActor", "SoftTouchPopUp": "@PopUp"})") + "," +
    prop("Raccoon", 10, 0, R"({"class": "Animal", "type": "raccoon"})") + R"(,
    {"name": "PopUp", "active": false},
    {"name": "Box", "components": [{"class": "NewTextBox"}]},
    {"name": "Facts", "children": [{"name": "Dt", "components": [
        {"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_fact"}]}]},
    {"name": "Talk", "components": [{"class": "AudioCueController", "blockCues": ["@Talk/Block"]}],
     "children": [{"name": "Block", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_cue_block_01"}]}]},
    {"name": "Knock", "components": [{"class": "AudioSource", "clip": "Audio/knock.wav"}]},
    {"name": "Answer", "components": [{"class": "AudioSource", "clip": "Audio/answer.wav"}]})";

// What the input reports at the moment a handler is called, not a gesture over time.
enum class Pointer { DownThisFrame, Held, UpThisFrame, Nothing };

// One row of the table: a pointer state and which handlers should react to it. The two flags are
// separate because a press sets off both kinds of handler, while a release sets off only the
// let-go.
struct TouchCase {
    const char* name;
    Pointer pointer;
    bool downHandlersAct;  // AnimalSpecial poke, door count, block, sign, toy, raccoon
    bool releaseActs;      // AnimalSpecial let go
};

class TouchTable : public SceneryWorld, public ::testing::WithParamInterface<TouchCase> {
protected:
    // latch() turns the queued events into the current input state. A second latch() with nothing
    // queued makes a fresh press an old one, which is how Held differs from DownThisFrame. For
    // UpThisFrame the press is latched by itself first, so that the last latch() brings only the
    // release.
    void setPointer(Pointer p) {
        platform::Input& in = h->input();
        // Between frames, as the engine's pointer phase sees it.
        switch (p) {
            case Pointer::DownThisFrame:
                in.pushPointerDown({100, 100});
                in.latch();
                break;
            case Pointer::Held:
                in.pushPointerDown({100, 100});
                in.latch();
                in.latch();
                break;
            case Pointer::UpThisFrame:
                in.pushPointerDown({100, 100});
                in.latch();
                in.pushPointerUp({100, 100});
                in.latch();
                break;
            case Pointer::Nothing:
                in.latch();
                break;
        }
    }
};

}  // namespace

// The handlers are called directly, so neither the props' positions nor a hit test plays a part:
// only the pointer state decides. The frame after the calls lets their effects show before they
// are read.
TEST_P(TouchTable, HandlersAnswerOnlyThisFramesPressOrRelease) {
    const TouchCase& c = GetParam();
    load(kTouchables);
    auto* door = comp<wheelwise::KnockableDoor>("Door");

    setPointer(c.pointer);
    comp<wheelwise::AnimalSpecial>("Cow")->onTouchDown();
    door->onTouchDown();
    comp<wheelwise::FunBlock>("Block")->onTouchDown();
    comp<wheelwise::NutsandBoltsActor>("Sign")->onTouchDown();
    comp<wheelwise::SoftTouchActor>("Toy")->onTouchDown();
    comp<wheelwise::Animal>("Raccoon")->onTouchDown();
    frames(1);

    EXPECT_EQ(animBool("Cow", "Poke"), c.downHandlersAct) << "the animal is poked";
    // The sound history names a clip by its file name without folder or extension, so "moo" stands
    // for Audio/moo.wav.
    EXPECT_EQ(started("moo"), c.downHandlersAct ? 1 : 0) << "and says so";
    EXPECT_EQ(started("knock"), 1) << "every touch of the door knocks";
    EXPECT_EQ(started("answer"), c.downHandlersAct ? 1 : 0)
        << "only a press counts towards the answer (maxKnocks 1)";
    auto* cues = wheelwise::AudioCueController::instance.get();
    ASSERT_NE(cues, nullptr);
    EXPECT_EQ(cues->cueTimer() > 0, c.downHandlersAct) << "the block asks for a remark";
    auto* box = comp<wheelwise::NewTextBox>("Box");
    // The null check comes first because an empty box and a message component that was not found
    // would otherwise compare equal and pass as a fact shown.
    const bool factShown = box->currentMessage() &&
                           box->currentMessage() == comp<wheelwise::NewTextBoxMessage>("Facts/Dt");
    EXPECT_EQ(factShown, c.downHandlersAct) << "the sign tells its fact";
    EXPECT_EQ(obj("PopUp").activeSelf(), c.downHandlersAct) << "the toy opens its pop-up";
    EXPECT_EQ(animBool("Raccoon", "Jump"), c.downHandlersAct) << "the raccoon jumps out";

    // The frame run above has moved the input on, so the pointer state is made again before the
    // release handler is tried.
    setPointer(c.pointer);
    comp<wheelwise::AnimalSpecial>("Cow")->onTouchUp();
    EXPECT_EQ(animBool("Cow", "Idle"), c.releaseActs) << "let go, the animal rests";
    // This tells most in the down_this_frame row, where the first half set Poke and letting go has
    // to clear it.
    if (c.releaseActs) {
        EXPECT_FALSE(animBool("Cow", "Poke"));
    }
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pointer, TouchTable,
    ::testing::Values(TouchCase{"down_this_frame", Pointer::DownThisFrame, true, true},
                      TouchCase{"held", Pointer::Held, false, false},
                      TouchCase{"up_this_frame", Pointer::UpThisFrame, false, true},
                      TouchCase{"nothing", Pointer::Nothing, false, false}),
    [](const auto& p) { return std::string(p.param.name); });
