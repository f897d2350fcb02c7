/*
 * Runs an animation state machine described in JSON and checks its states, the poses it gives to
 * objects and the events it calls. The fixture loads a scene with a bubble and its Icon child,
 * each with a probe that records calls and holds a tint. Tests set parameters, let time pass and
 * then look at the animator, the objects and the probes. h.frames() runs the whole engine, so the
 * clock's time scale counts, while anim->advance() moves this one animator by an exact number of
 * seconds. The tests at the end load controllers without the bubble scene, to check refusal and
 * sharing.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Tintable.h"
#include "support/Headless.h"

using platform::Animator;
using platform::LogCapture;
using platform::Object;

namespace {

// At this step a clip of 0.5 s lasts 30 frames, and its event at 0.25 s falls on the 15th.
constexpr double kFrame = 1.0 / 60.0;

// Takes animation events and fades like a picture would.
class AnimProbe : public platform::Component, public platform::Tintable {
public:
    // Calls are kept in the order they arrive, with the argument as part of the text, so one
    // comparison checks the call, its argument and the order.
    std::vector<std::string> calls;
    // The channels all differ, so a fade that touched more than the alpha would show.
    platform::Color colour{0.2f, 0.4f, 0.6f, 1.0f};

    void Hit() { calls.push_back("Hit"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // Destroys its own object from inside an event, while the animator is still in the middle of
    // its step.
    void Die() {
        calls.push_back("Die");
        engine().destroy(&object());
    }
    [[nodiscard]] platform::Color tint() const override { return colour; }
    void setTint(platform::Color c) override { colour = c; }
    // Matches the whole text, argument included: "Count 7" is found, "Count" alone is not.
    [[nodiscard]] int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

}  // namespace

// The names given here are the ones a clip's events use in "call". Between them the four cover an
// event without an argument, with a number and with a text.
WHEELWISE_REGISTER(AnimProbe) {
    f.op("Hit", &AnimProbe::Hit);
    f.op("Count", &AnimProbe::Count);
    f.op("Say", &AnimProbe::Say);
    f.op("Die", &AnimProbe::Die);
}

namespace {

// A bubble that shows on a trigger, hides on a bool, fades an icon and plays an exit.
const char* kBubble = R"({
  "parameters": [
    {"name": "Show", "type": "trigger"},
    {"name": "Hide", "type": "bool", "default": false},
    {"name": "speed", "type": "float", "default": 1},
    {"name": "step", "type": "int"}
  ],
  "clips": {
    "show": {"length": 0.5,
             "tracks": [{"path": "", "property": "scale", "keys": [[0, 0], [0.5, 1]]},
                        {"path": "Icon", "property": "opacity", "keys": [[0, 1], [0.5, 0]]},
                        {"path": "Icon", "property": "active", "keys": [[0, false], [0.25, true]]}],
             "events": [{"time": 0, "call": "Say", "arg": "showing"}, {"time": 0.25, "call": "Hit"}]},
    "spin": {"length": 0.5,
             "tracks": [{"property": "rotation", "keys": [[0, 0], [0.5, 180]]},
                        {"property": "position.x", "interpolation": "step", "keys": [[0, 1], [0.25, 2]]}],
             "events": [{"time": 0.25, "call": "Count", "arg": 7}]},
    "exit": {"length": 1, "tracks": [{"property": "position.y", "keys": [[0, 0], [1, -4]]}],
             "events": [{"time": 1, "call": "Say", "arg": "gone"}]}
  },
  "states": [
    {"name": "Idle"},
    {"name": "Shown", "clip": "show"},
    {"name": "Spinning", "clip": "spin", "loop": true, "speedParameter": "speed"},
    {"name": "Hidden"},
    {"name": "Exit", "clip": "exit"},
    {"name": "Third"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Any", "to": "Shown", "conditions": [{"parameter": "Show"}]},
    {"from": "Shown", "to": "Spinning", "exitTime": 1},
    {"from": "Spinning", "to": "Hidden", "conditions": [{"parameter": "Hide", "equals": true}]},
    {"from": "Hidden", "to": "Idle", "conditions": [{"parameter": "Hide", "equals": false}]},
    {"from": "Idle", "to": "Spinning", "conditions": [{"parameter": "speed", "greater": 5}]},
    {"from": "Spinning", "to": "Idle", "conditions": [{"parameter": "speed", "less": -1}]},
    {"from": "Idle", "to": "Third", "conditions": [{"parameter": "step", "equals": 3}]}
  ]
})";

// Each test starts in Idle, the default state of kBubble. With speed at 1 and step unset, no
// transition leaves Idle until a test changes a parameter.
class Animation : public ::testing::Test {
protected:
    void SetUp() override { build(kBubble); }
    // Writes the controller and a scene that uses it, then loads the scene. A test may call it
    // again with another controller, which replaces both files and the loaded scene. Icon starts
    // inactive, so only the clip's "active" track can show it.
    void build(const std::string& controllerJson, const std::string& extra = "") {
        h.content().write("Animations/Bubble.json", controllerJson);
        h.writeScene("S", R"({"objects": [{"name": "bubble", "components": [
              {"class": "Animator", "controller": "Animations/Bubble.json")" +
                              extra + R"(}, {"class": "AnimProbe"}],
            "children": [{"name": "Icon", "active": false, "components": [{"class": "AnimProbe"}]}]}]})");
        // A failed ASSERT leaves only this method. When that happens during SetUp, googletest does
        // not run the test body, so the null pointers are not used.
        ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
        // Looked up after every load, so the pointers belong to the scene loaded last.
        bubble = h->find("bubble");
        anim = bubble->getComponent<Animator>();
        probe = bubble->getComponent<AnimProbe>();
        icon = bubble->findChild("Icon");
        iconProbe = icon->getComponent<AnimProbe>();
    }

    testing_support::HeadlessEngine h;
    Object* bubble = nullptr;
    Object* icon = nullptr;
    Animator* anim = nullptr;
    AnimProbe* probe = nullptr;
    AnimProbe* iconProbe = nullptr;
};

TEST_F(Animation, ATriggerReachesItsStateAndFiresItsEvents) {
    h.frames(2, kFrame);
    EXPECT_TRUE(anim->isInState("Idle"));
    anim->setTrigger("Show");
    h.frames(1, kFrame);
    EXPECT_TRUE(anim->isInState("Shown"));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Say showing"}))
        << "the event at 0 fires on entry";
    EXPECT_FALSE(anim->getBool("Show")) << "the transition used the trigger up";
    // The frame that took the trigger already played 1/60 s, so 14 more make 15/60 = 0.25 s, just
    // enough to reach the event.
    h.frames(14, kFrame);  // 0.25 s into the clip
    EXPECT_EQ(probe->count("Hit"), 1);
    // Another second takes the animator past the end of "show" and into Spinning, whose own event
    // is Count, so a second Hit could only come from "show" firing again.
    h.frames(60, kFrame);
    EXPECT_EQ(probe->count("Hit"), 1) << "a clip that does not loop fires its events once";
    EXPECT_TRUE(iconProbe->calls.empty()) << "events go to the animator's own object";
}

TEST_F(Animation, TracksMoveScaleFadeAndShowTheirObjects) {
    anim->setTrigger("Show");
    h.frames(1, kFrame);
    EXPECT_FALSE(icon->activeSelf());
    // One frame is 1/60 s of a 0.5 s track, so the scale is (1/60) / 0.5 = 2/60. The transition
    // itself takes no time.
    EXPECT_NEAR(bubble->localScale().x, 2 * kFrame, 1e-4);  // 0 -> 1 over 0.5 s
    // Taking off the frame already played lands exactly on 0.25 s, where the "active" track turns
    // true and the scale and opacity tracks are both half-way.
    anim->advance(0.25f - static_cast<float>(kFrame));      // now 0.25 s in
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_NEAR(bubble->localScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(bubble->localScale().y, 0.5f, 1e-4);
    EXPECT_NEAR(iconProbe->colour.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(iconProbe->colour.r, 0.2f) << "a fade keeps the colour";
    EXPECT_FLOAT_EQ(iconProbe->colour.b, 0.6f);
}

TEST_F(Animation, ExitTimeHandsOverAndCarriesTheRestOfTheFrame) {
    anim->setTrigger("Show");
    // The whole step goes to the clip, since the trigger's transition costs no time: 0.45 / 0.5 =
    // 0.9.
    anim->advance(0.45f);
    EXPECT_TRUE(anim->isInState("Shown"));
    EXPECT_NEAR(anim->normalizedTime(), 0.9f, 1e-4);
    // The first 0.05 s finish "show" and the other 0.1 s go to "spin": 0.1 / 0.5 = 0.2 of the
    // clip, and 0.2 of 180 degrees is 36. "spin" has no scale track, so the scale of 1 that "show"
    // ended on remains.
    anim->advance(0.15f);
    EXPECT_TRUE(anim->isInState("Spinning"));
    EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-4)
        << "0.1 s of the step is spent in the next state";
    EXPECT_NEAR(bubble->localRotation(), 36.0f, 1e-3);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1.0f) << "the last pose of the state before stays";
}

TEST_F(Animation, StepKeysHoldUntilTheNextKey) {
    anim->play("Spinning");
    // The next key is at 0.25 s, so x is still 1 here, where linear keys would already give 1.8.
    // The step after it ends at 0.3 s and finds 2.
    anim->advance(0.2f);
    EXPECT_FLOAT_EQ(bubble->localPosition().x, 1.0f);
    anim->advance(0.1f);
    EXPECT_FLOAT_EQ(bubble->localPosition().x, 2.0f);
}

TEST_F(Animation, EventsFireOncePerPassHoweverLongTheStep) {
    anim->play("Spinning");  // loops a 0.5 s clip, event at 0.25
    anim->advance(1.3f);     // passes the event at 0.25, 0.75 and 1.25
    EXPECT_EQ(probe->count("Count 7"), 3);
    // The total is now 1.31 s and the next pass of the event would be at 1.75 s, so the count must
    // not move.
    anim->advance(0.01f);
    EXPECT_EQ(probe->count("Count 7"), 3);
    anim->play("Exit");  // does not loop; event at its very end
    // One step runs far past the event at 1 s, which is also the clip's end. No transition leads
    // out of Exit without the Show trigger, so the second step stays on the finished clip and must
    // not fire the event again.
    anim->advance(5.0f);
    anim->advance(5.0f);
    EXPECT_EQ(probe->count("Say gone"), 1);
}

TEST_F(Animation, BoolAndNumberConditions) {
    anim->play("Spinning");
    // Hide is true only for the way into Hidden. The way out of it waits for false, so the state
    // holds until the bool changes back.
    anim->setBool("Hide", true);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Hidden"));
    EXPECT_TRUE(anim->getBool("Hide")) << "a bool stays as set";
    anim->setBool("Hide", false);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Idle"));

    anim->setFloat("speed", 5.0f);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Idle")) << "greater than 5, not equal";
    anim->setFloat("speed", 5.5f);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Spinning"));
    // The comparison is strict on this side too, and -2 is below the limit of -1. Back in Idle the
    // value is not above 5, so the animator does not bounce to Spinning.
    anim->setFloat("speed", -2.0f);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Idle"));

    // An int condition with "equals" needs the exact number: 2 leaves the state alone and 3 moves
    // it.
    anim->setInteger("step", 2);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Idle"));
    anim->setInteger("step", 3);
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Third"));
    EXPECT_EQ(anim->getInteger("step"), 3);
}

TEST_F(Animation, ASpeedParameterScalesTheState) {
    anim->play("Spinning");
    // A speed of 0 freezes the state, so 0.3 s of advance leaves it at the start.
    anim->setFloat("speed", 0.0f);
    anim->advance(0.3f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
    const platform::ParameterId speedId = anim->parameter("speed");  // once, for calls every frame
    ASSERT_TRUE(speedId.valid());
    // At double speed 0.1 s counts as 0.2 s, which is 0.4 of the 0.5 s clip.
    anim->setFloat(speedId, 2.0f);
    anim->advance(0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.4f, 1e-4);
    // The animator's own speed multiplies the state's: 0.1 s * 2 * 0.5 is 0.1 s of clip, or 0.2
    // more on top of 0.4.
    anim->speed = 0.5f;
    anim->advance(0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.6f, 1e-4);
}

TEST_F(Animation, AStateCanBePlayedByName) {
    anim->play("Exit");
    EXPECT_TRUE(anim->isInState("Exit"));
    EXPECT_EQ(anim->currentStateName(), "Exit");
    // Half of the 1 s clip puts y half-way from 0 to -4.
    anim->advance(0.5f);
    EXPECT_NEAR(bubble->localPosition().y, -2.0f, 1e-4);
    anim->play("Exit");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f) << "playing a state again starts it over";
}

TEST_F(Animation, UnknownNamesAreLoggedOnceAndIgnored) {
    // Created after the fixture has loaded its scene, so it holds only lines caused by the calls
    // below.
    LogCapture log;
    anim->play("Nowhere");
    anim->play("Nowhere");
    anim->setTrigger("Nope");
    anim->setTrigger("Nope");
    anim->setFloat("Show", 2.0f);  // a trigger is not a number
    anim->setFloat("Show", 2.0f);
    EXPECT_FALSE(anim->parameter("Nope").valid());
    // An id that is not valid is accepted and changes nothing.
    anim->setBool(anim->parameter("Nope"), true);
    EXPECT_TRUE(anim->isInState("Idle"));
    // One line each for the state Nowhere, the parameter Nope and the wrong type of Show. Repeats,
    // the lookup of Nope and the call with its invalid id add none.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(Animation, TriggersAndBoolsTakeEachOthersCalls) {
    anim->setBool("Show", true);  // a trigger set like a bool
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Shown"));
    // Spinning is the state with a transition on Hide, so the test has to be there before it sets
    // the bool.
    anim->play("Spinning");
    anim->setTrigger("Hide");  // a bool set like a trigger: stays set
    anim->advance(0.01f);
    EXPECT_TRUE(anim->isInState("Hidden"));
    EXPECT_TRUE(anim->getBool("Hide"));
    // Reaching Hidden did not use the bool up as it would a trigger, so it takes a reset to clear
    // it.
    anim->resetTrigger("Hide");
    EXPECT_FALSE(anim->getBool("Hide"));
}

TEST_F(Animation, ATriggerWaitsUntilATransitionUsesIt) {
    anim->play("Exit");
    // With a time scale of 0 the frames still run but pass no game time, and the animator then
    // takes no transitions either, so the trigger stays set.
    h->clock().setTimeScale(0);
    anim->setTrigger("Show");
    h.frames(30, kFrame);
    EXPECT_TRUE(anim->isInState("Exit")) << "a scaled animator holds while the game is paused";
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
    EXPECT_TRUE(anim->getBool("Show"));
    h->clock().setTimeScale(1);
    // The transition is from "Any", so it fires even out of Exit, which has no transition of its
    // own.
    h.frames(1, kFrame);
    EXPECT_TRUE(anim->isInState("Shown"));
}

TEST_F(Animation, AnUnscaledAnimatorRunsWhileTheGameIsPaused) {
    anim->unscaledTime = true;
    anim->play("Exit");
    h->clock().setTimeScale(0);
    // Thirty frames are 0.5 s of real time, half of the 1 s clip, although the game clock stands
    // still.
    h.frames(30, kFrame);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3);
}

TEST_F(Animation, SwitchingOnStartsOverUnlessToldToKeepTheState) {
    // Both the bool and the state are moved away from their defaults, so the test sees that
    // starting over resets parameters as well as the state.
    anim->setBool("Hide", true);
    anim->play("Exit");
    bubble->setActive(false);
    bubble->setActive(true);
    EXPECT_TRUE(anim->isInState("Idle"));
    EXPECT_FALSE(anim->getBool("Hide"));

    anim->keepStateOnDisable = true;
    anim->play("Exit");
    // Here only the component is switched off, while the first half switched the whole object.
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_TRUE(anim->isInState("Exit"));
}

TEST_F(Animation, AnEventMayChangeTheStateOrDestroyTheObject) {
    // No defaultState is given, so the animator starts in A, the first state. "Play" is not one of
    // the probe's calls: it acts on the animator, so this event changes the state in the middle of
    // a step.
    build(R"({"parameters": [], "clips": {
        "a": {"length": 1, "events": [{"time": 0.2, "call": "Play", "arg": "B"}, {"time": 0.3, "call": "Hit"}]},
        "b": {"length": 1, "events": [{"time": 0.1, "call": "Die"}, {"time": 0.5, "call": "Hit"}]}},
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}]})");
    anim->advance(0.25f);
    EXPECT_TRUE(anim->isInState("B"));
    EXPECT_EQ(probe->count("Hit"), 0) << "the rest of A's step was not played";
    // This step passes Die at 0.1 s and Hit at 0.5 s of B, so a Hit would mean that events went on
    // after the object was destroyed.
    anim->advance(1.0f);
    // The probe is read after Die, so destroying may take effect only in a later frame. The two
    // frames below are there to complete it.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Die"}));
    h.frames(2, kFrame);
    EXPECT_EQ(h->find("bubble"), nullptr);
}

TEST(AnimatorSetUp, AMissingControllerIsLoggedOnceAndTheAnimatorStaysStill) {
    testing_support::HeadlessEngine h;
    h.writeScene(
        "S",
        R"({"objects": [{"name": "a", "components": [{"class": "Animator", "controller": "Animations/None.json"}]}]})");
    LogCapture log;
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    auto* anim = h->find("a")->getComponent<Animator>();
    // Loading may log more than one line about the missing file. The count is taken here so that
    // the calls below can be shown to add nothing.
    const auto linesAtLoad = log.lines().size();
    EXPECT_GE(linesAtLoad, 1u);
    anim->setTrigger("Show");
    anim->play("Exit");
    h.frames(5, kFrame);
    EXPECT_FALSE(anim->hasController());
    EXPECT_FALSE(anim->isInState("Exit"));
    EXPECT_EQ(anim->currentStateName(), "");
    EXPECT_EQ(log.lines().size(), linesAtLoad);
}

struct BadController {
    const char* json;
    // A part of the expected log message, not the whole of it.
    const char* reason;
};

TEST(AnimatorSetUp, BadControllersAreRefusedWithTheReason) {
    // Every row breaks one rule. A transition with neither a condition nor an exitTime would
    // always be true, a float may not be compared with "equals", and "Any" cannot name a state
    // because transitions use it as a source.
    const BadController cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "no clip named"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "no state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "would fire at once"},
        {R"({"parameters": [{"name": "x", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "x", "equals": 1}]}]})",
         "greater"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "q"}]}]})",
         "unknown parameter 'q'"},
        {R"({"clips": {"c": {"tracks": [{"property": "colour", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "unknown property 'colour'"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 2, "call": "X"}]}}, "states": [{"name": "A"}]})",
         "after the clip's length"},
        {R"({"states": [{"name": "A", "sped": 2}]})", "unknown key 'sped'"},
        {R"({"states": [{"name": "Any"}]})", "reserved"},
        {R"(not json)", "not valid JSON"},
    };
    for (const BadController& c : cases) {
        testing_support::HeadlessEngine h;
        h.content().write("Animations/Bad.json", c.json);
        // A new capture for each row keeps one controller's error from passing for another's.
        LogCapture log;
        EXPECT_EQ(platform::AnimatorController::load(h.content().str(), "Animations/Bad.json"),
                  nullptr)
            << c.json;
        EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, c.reason)) << c.json;
    }
}

TEST(AnimatorSetUp, AnimatorsOfOneFileShareTheController) {
    testing_support::HeadlessEngine h;
    h.content().write("Animations/Bubble.json", kBubble);
    auto a = platform::AnimatorController::load(h.content().str(), "Animations/Bubble.json");
    auto b = platform::AnimatorController::load(h.content().str(), "Animations/Bubble.json");
    ASSERT_NE(a, nullptr);
    // Both loads return the same object, so what belongs to a single animator must not be stored
    // in the controller.
    EXPECT_EQ(a.get(), b.get());
    // Indices count from 0 in the order of the file: Exit is the fifth state and speed the third
    // parameter.
    EXPECT_EQ(a->stateIndex("Exit"), 4);
    EXPECT_EQ(a->parameterIndex("speed"), 2);
}

}  // namespace
