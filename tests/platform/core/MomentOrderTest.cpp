/*
 * Runs a headless engine and checks the order in which components get their moments through
 * creation, activation, frames, destruction and scene changes. Recorder components append
 * "label:moment" strings to one shared journal, and the tests compare it, whole or filtered by
 * prefix, with the expected sequence. Some tests clear the journal again part way, to drop what
 * setting up has written. The counts rest on a physics step of 0.02 s, so the length given to
 * runFrame decides how many fixed updates appear.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "platform/EngineModule.h"
#include "support/Headless.h"

using core_test::journal;
using core_test::Recorder;
using platform::Engine;
using platform::Object;

namespace {

// With a start position of 0, rfind can match only at index 0, so this is a starts-with test that
// keeps journal order. The prefix "a:" picks "a:start" but not "ba:start".
std::vector<std::string> only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& s : journal())
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

// Delivers a made-up contact notification after each world step, as physics does.
class ContactModule : public platform::EngineModule {
public:
    explicit ContactModule(Engine& e) : engine_(e) {}
    void physicsStep(float) override {
        journal().push_back("world-step");
        // Each recorder is handed its own object as the other party. Recorder ignores the
        // argument, so only the moment of the call matters.
        for (auto* r : engine_.findObjectsOfType<Recorder>()) r->onParticleCollision(r->object());
    }

private:
    Engine& engine_;
};

class MomentOrder : public ::testing::Test {
protected:
    // The journal outlives a test, and the fixture's engine is built before SetUp runs, so this
    // also drops anything written by that construction or by the previous engine's teardown.
    void SetUp() override { journal().clear(); }
    // The arrow reaches the engine itself; the dot reaches the helpers around it, such as frames,
    // runFor and writeScene.
    testing_support::HeadlessEngine h;
};

}  // namespace

TEST_F(MomentOrder, AwakeEnableStartBeforeTheFirstUpdate) {
    Object& o = h->createObject("o");
    o.addComponent<Recorder>()->label = "a";
    // awake and enable ran inside addComponent (label set after: the first two say "r")
    ASSERT_EQ(journal().size(), 2u);
    EXPECT_EQ(journal()[0], "r:awake");
    EXPECT_EQ(journal()[1], "r:enable");
    h->runFrame(0.02);  // exactly one physics step
    // start is held back until the first frame, where it comes ahead of even the physics step. By
    // then the label has changed, hence "a:start" after "r:enable".
    std::vector<std::string> expected = {"r:awake", "r:enable", "a:start",
                                         "a:fixed", "a:update", "a:late"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(MomentOrder, PhysicsHooksComeBeforeContactNotifications) {
    h->addModule<ContactModule>(h.engine());
    Object& o = h->createObject("o");
    o.addComponent<Recorder>()->label = "a";
    journal().clear();
    h->runFrame(0.04);  // two physics steps
    // Each physics step is a group of fixed update, world step and contact. Two steps of 0.02 s
    // give the group twice, then update and late update run once for the whole frame.
    std::vector<std::string> expected = {"a:start",    "a:fixed",  "world-step",
                                         "a:particle", "a:fixed",  "world-step",
                                         "a:particle", "a:update", "a:late"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(MomentOrder, DestructionIsDeferredToTheEndOfTheFrameAndSilencesTheObject) {
    h->addModule<ContactModule>(h.engine());
    Object& a = h->createObject("a");
    a.addComponent<Recorder>()->label = "a";
    Object& b = h->createObject("b");
    auto* rb = b.addComponent<Recorder>();
    rb->label = "b";
    // Gets both start calls out of the way, so the journal compared below holds only ordinary
    // frame moments and those of the destruction.
    h->runFrame(0.02);
    journal().clear();

    platform::Ref<Object> handle(&b);
    platform::Ref<Recorder> compHandle(rb);
    h->destroy(&b);
    EXPECT_TRUE(handle.empty()) << "a handle reads empty as soon as its target is destroyed";
    EXPECT_TRUE(compHandle.empty());
    EXPECT_EQ(h->find("b"), nullptr);
    EXPECT_TRUE(journal().empty()) << "onDisable/onDestroy wait for the end of the frame";

    h->runFrame(0.02);
    // b gets no physics step, contact, update or late update, then its last moments at frame end
    std::vector<std::string> expected = {"a:fixed", "world-step", "a:particle", "a:update",
                                         "a:late",  "b:disable",  "b:destroy"};
    EXPECT_EQ(journal(), expected);
    // The object itself leaves the engine's list in the same frame that delivers its last moments,
    // so only a remains.
    EXPECT_EQ(h->objects().size(), 1u);
}

TEST_F(MomentOrder, DelayedDestructionWaitsForGameTime) {
    Object& a = h->createObject("a");
    a.addComponent<Recorder>()->label = "a";
    // The second argument is a delay in game seconds. The checks at 0.4 s and 0.6 s leave 0.1 s on
    // either side of it, so the result does not hang on an exact frame boundary.
    h->destroy(&a, 0.5f);
    h.runFor(0.4);
    EXPECT_EQ(h->find("a"), &a);
    h.runFor(0.2);
    EXPECT_EQ(h->find("a"), nullptr);
    EXPECT_EQ(only("a:destroy").size(), 1u);
}

TEST_F(MomentOrder, SwitchingOnRunsAwakeAndEnableInsideTheCall) {
    Object& o = h->createObject("o");
    o.setActive(false);
    // With the object inactive, awake has not run when the label is set, so here the first entries
    // say "a" and not the default "r".
    o.addComponent<Recorder>()->label = "a";
    EXPECT_TRUE(journal().empty()) << "an inactive object's components wait for activation";
    o.setActive(true);
    std::vector<std::string> expected = {"a:awake", "a:enable"};
    EXPECT_EQ(journal(), expected);
    // Switching off and on adds one disable and one enable to the two entries already there.
    o.setActive(false);
    o.setActive(true);
    expected = {"a:awake", "a:enable", "a:disable", "a:enable"};
    EXPECT_EQ(journal(), expected) << "never a second awake";
}

TEST_F(MomentOrder, InactiveParentHoldsChildMoments) {
    Object& parent = h->createObject("p");
    parent.setActive(false);
    Object& child = h->createObject("c", &parent);
    child.addComponent<Recorder>()->label = "c";
    // Nothing has switched the child itself off; the parent's state alone makes it inactive in the
    // hierarchy.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // The two are awake and enable, both held until the parent was switched on.
    EXPECT_EQ(only("c:").size(), 2u);
}

TEST_F(MomentOrder, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    Object& o = h->createObject("o");
    auto* r = o.addComponent<Recorder>();
    r->label = "a";
    // Awake and enable already ran inside addComponent, but start is still pending, and disabling
    // the component holds it there.
    r->setEnabled(false);
    h.frames(3);
    EXPECT_TRUE(only("a:start").empty());
    EXPECT_TRUE(only("a:update").empty());
    r->setEnabled(true);
    // One frame is enough for both the pending start and the first update.
    h.frames(1);
    EXPECT_EQ(only("a:start").size(), 1u);
    EXPECT_EQ(only("a:update").size(), 1u);
}

TEST_F(MomentOrder, SceneObjectsAllExistBeforeAnyAwakeAndStartInFileOrder) {
    // Three cases in one file: first refers forward to third, second is inactive, and third has no
    // component but a child with one.
    h.writeScene("S", R"({"objects": [
        {"name": "first", "components": [{"class": "Recorder", "label": "first", "other": "@third"}]},
        {"name": "second", "active": false, "components": [{"class": "Recorder", "label": "second"}]},
        {"name": "third", "children": [{"name": "kid", "components": [{"class": "Recorder", "label": "kid"}]}]}
    ]})");
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    // a reference to an object later in the file is filled in before the first awake
    auto* first = h->find("first")->getComponent<Recorder>();
    ASSERT_NE(first->other.get(), nullptr);
    EXPECT_EQ(first->other->name(), "third");
    h.frames(1);
    EXPECT_EQ(only("first:start").size(), 1u);
    std::vector<std::string> starts;
    for (auto& s : journal())
        if (s.find(":start") != std::string::npos) starts.push_back(s);
    std::vector<std::string> expected = {"first:start", "kid:start"};
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(only("second:").empty()) << "an object inactive at load is not yet awake";
    // find passes over inactive objects, so second has to be picked out of the roots by name.
    Object* second = nullptr;
    for (Object* r : h->rootObjects())
        if (r->name() == "second") second = r;
    ASSERT_NE(second, nullptr);
    second->setActive(true);
    EXPECT_EQ(only("second:awake").size(), 1u);
}

TEST_F(MomentOrder, SceneChangeHappensAtTheEndOfTheFrame) {
    h.writeScene("A",
                 R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "label": "a"}]},
                                      {"name": "keep", "persistent": true}]})");
    h.writeScene(
        "B",
        R"({"objects": [{"name": "b", "components": [{"class": "Recorder", "label": "b"}]}]})");
    ASSERT_TRUE(h->loadSceneNow("A"));
    h.frames(1);
    journal().clear();
    // Only asks for the change; A stays the current scene until the coming frame has ended.
    h->requestScene("B");
    EXPECT_EQ(h->sceneName(), "A");
    h->runFrame(1.0 / 60);
    EXPECT_EQ(h->sceneName(), "B");
    // a's whole frame ran before it went; b arrived awake and enabled, starting next frame
    auto pos = [&](const std::string& s) {
        // Gives the index of the first matching entry. A missing entry gives the journal's size
        // and so counts as later than every entry present.
        return std::find(journal().begin(), journal().end(), s) - journal().begin();
    };
    EXPECT_LT(pos("a:update"), pos("a:late"));
    EXPECT_LT(pos("a:late"), pos("a:destroy"));
    EXPECT_LT(pos("a:destroy"), pos("b:awake"));
    EXPECT_EQ(only("b:start").size(), 0u);
    EXPECT_NE(h->find("keep"), nullptr) << "a persistent object survives the change";
    EXPECT_EQ(h->find("a"), nullptr);
}

TEST_F(MomentOrder, TimeScaleZeroStopsPhysicsButNotFrames) {
    Object& o = h->createObject("o");
    o.addComponent<Recorder>()->label = "a";
    // With scaled time standing still no physics step falls due, while update goes on once a
    // frame.
    h->clock().setTimeScale(0);
    h.frames(10);
    EXPECT_EQ(only("a:fixed").size(), 0u);
    EXPECT_EQ(only("a:update").size(), 10u);
    h->clock().setTimeScale(1);
    h.runFor(0.2);
    // 0.2 s at 0.02 s a step makes 10 steps; the tolerance of 1 allows for where the frame
    // boundaries fall.
    EXPECT_NEAR(static_cast<double>(only("a:fixed").size()), 10.0, 1.0);
}

TEST_F(MomentOrder, LongFramesAreClamped) {
    Object& o = h->createObject("o");
    o.addComponent<Recorder>()->label = "a";
    h->runFrame(10.0);  // a stall
    EXPECT_DOUBLE_EQ(h->clock().time(), platform::GameClock::kMaxFrameTime);
    // Unclamped, 10 s would take 500 steps of 0.02 s in this one frame.
    EXPECT_LE(only("a:fixed").size(), 13u);
}
