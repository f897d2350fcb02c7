/*
 * Runs coroutine sequences on a Runner component and checks when each one resumes, finishes or is
 * cut off. A sequence writes strings to its Runner's log between waits; a test steps frames and
 * counts those strings. Starting a sequence runs it at once up to its first co_await, so the
 * counts include entries made before any frame has passed. What follows depends on the frames, on
 * the clock's time scale for some waits, and on the owner staying active.
 */
#include <gtest/gtest.h>

#include "platform/Sequence.h"
#include "support/Headless.h"

using platform::Object;
using platform::Sequence;

namespace {

class Runner : public platform::Component {
public:
    // update() writes here too, so the order of entries shows where in a frame a sequence resumed.
    std::vector<std::string> log;
    bool flag = false;

    Sequence waitOneSecond() {
        log.push_back("begin");
        co_await platform::seconds(1.0);
        log.push_back("after 1s");
    }
    // The name is taken by value, so the coroutine keeps its own copy across waits; a reference to
    // a temporary would dangle after the first one. It waits after its last entry as well, so it
    // finishes one frame after writing the nth.
    Sequence ticker(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back(name);
            co_await platform::nextFrame();
        }
    }
    Sequence switchesItselfOff() {
        log.push_back("before");
        // This ends the sequence, but a coroutine gives up control only at a co_await, so the next
        // line still runs and the one after the wait does not.
        object().setActive(false);
        log.push_back("still running until the next wait");
        co_await platform::nextFrame();
        log.push_back("never");
    }
    Sequence waitsForFlag() {
        // The lambda captures this and not a copy of flag, so it sees the value the test sets
        // later.
        co_await platform::until([this] { return flag; });
        log.push_back("flag");
    }
    Sequence waitsForOther(platform::SequenceHandle other) {
        co_await other;
        log.push_back("other done");
    }
    Sequence endOfFrameThenStep() {
        co_await platform::endOfFrame();
        log.push_back("end of frame");
        co_await platform::physicsStep();
        log.push_back("physics step");
    }
    void update() override { log.push_back("update"); }
};

class Sequences : public ::testing::Test {
protected:
    Runner& make() { return *h->createObject("o").addComponent<Runner>(); }
    int countOf(const Runner& r, const std::string& s) {
        return static_cast<int>(std::count(r.log.begin(), r.log.end(), s));
    }
    testing_support::HeadlessEngine h;
};

}  // namespace

TEST_F(Sequences, RunAtOnceUpToTheFirstWait) {
    Runner& r = make();
    auto handle = r.startSequence(r.waitOneSecond());
    ASSERT_EQ(r.log.size(), 1u);
    EXPECT_EQ(r.log[0], "begin");
    EXPECT_TRUE(handle.running());
    // 0.95 s falls short of the wait; the next 0.1 s brings the total to 1.05 s, just past it.
    h.runFor(0.95);
    EXPECT_EQ(countOf(r, "after 1s"), 0);
    h.runFor(0.1);
    EXPECT_EQ(countOf(r, "after 1s"), 1);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(handle.status(), platform::SequenceStatus::Finished);
}

TEST_F(Sequences, TimeScaleZeroHoldsAScaledWait) {
    Runner& r = make();
    r.startSequence(r.waitOneSecond());
    h->clock().setTimeScale(0);
    h.runFor(5);
    EXPECT_EQ(countOf(r, "after 1s"), 0);
    EXPECT_GT(countOf(r, "update"), 200) << "frames go on while paused";
    h->clock().setTimeScale(1);
    // None of the wait was used up during the pause, so a full second of game time still has to
    // pass.
    h.runFor(1.05);
    EXPECT_EQ(countOf(r, "after 1s"), 1);
}

TEST_F(Sequences, RealSecondsGoOnWhilePaused) {
    Runner& r = make();
    bool done = false;
    struct Local {
        // The flag comes in as a parameter, so the coroutine itself holds the reference; a
        // lambda's captures would stay in the lambda object. The variable referred to must outlive
        // the sequence.
        static Sequence run(bool& d) {
            co_await platform::realSeconds(0.5);
            d = true;
        }
    };
    r.startSequence(Local::run(done));
    h->clock().setTimeScale(0);
    h.runFor(0.6);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, SwitchingTheObjectOffEndsItsSequences) {
    Runner& r = make();
    auto a = r.startSequence("a", r.ticker("a", 100));
    h.frames(2);
    r.object().setActive(false);
    EXPECT_EQ(a.status(), platform::SequenceStatus::Aborted);
    r.object().setActive(true);
    h.frames(5);
    // One entry at the start and one for each of the first two frames make 3; the five later
    // frames add none.
    EXPECT_EQ(countOf(r, "a"), 3) << "an ended sequence does not come back with its object";
}

TEST_F(Sequences, ChildSequencesEndWhenAParentIsSwitchedOff) {
    Object& parent = h->createObject("p");
    Runner& r = *h->createObject("c", &parent).addComponent<Runner>();
    auto a = r.startSequence(r.ticker("a", 100));
    // The child's own switch is untouched; becoming inactive through its parent is enough to end
    // the sequence.
    parent.setActive(false);
    EXPECT_FALSE(a.running());
}

TEST_F(Sequences, DestroyingTheObjectEndsItsSequences) {
    Runner& r = make();
    auto a = r.startSequence(r.ticker("a", 100));
    // The sequence ends inside this call, ahead of the object's removal at the end of the frame.
    // The frames below carry that removal through.
    h->destroy(&r.object());
    EXPECT_FALSE(a.running());
    h.frames(3);
}

TEST_F(Sequences, ASequenceThatSwitchesItsObjectOffRunsOnToItsNextWait) {
    Runner& r = make();
    // By the time this returns, the sequence has run to its first wait and been ended, so the
    // handle is already aborted.
    auto s = r.startSequence(r.switchesItselfOff());
    EXPECT_EQ(countOf(r, "before"), 1);
    EXPECT_EQ(countOf(r, "still running until the next wait"), 1);
    EXPECT_EQ(s.status(), platform::SequenceStatus::Aborted);
    r.object().setActive(true);
    h.frames(3);
    EXPECT_EQ(countOf(r, "never"), 0);
}

TEST_F(Sequences, StoppingByNameStopsOnlyThatOne) {
    Runner& r = make();
    r.startSequence("a", r.ticker("a", 100));
    r.startSequence("b", r.ticker("b", 100));
    // Both have written one entry by now. Only b goes on, and three frames bring it to 4.
    r.stopSequence("a");
    h.frames(3);
    EXPECT_EQ(countOf(r, "a"), 1);
    EXPECT_EQ(countOf(r, "b"), 4);
    EXPECT_FALSE(r.isSequenceRunning("a"));
    EXPECT_TRUE(r.isSequenceRunning("b"));
}

TEST_F(Sequences, StartedTwiceByNameRunsTwiceUnlessStopped) {
    Runner& r = make();
    r.startSequence("a", r.ticker("a", 3));
    // A second start under the same name does not replace the first; both run, giving 2 x 3 = 6
    // entries.
    r.startSequence("a", r.ticker("a", 3));
    h.frames(5);
    EXPECT_EQ(countOf(r, "a"), 6);

    r.log.clear();
    r.startSequence("a", r.ticker("a", 3));
    r.stopSequence("a");
    r.startSequence("a", r.ticker("a", 3));
    h.frames(5);
    EXPECT_EQ(countOf(r, "a"), 4) << "1 from the stopped one, 3 from the restarted one";
}

TEST_F(Sequences, StopByHandleAndStopAll) {
    Runner& r = make();
    auto a = r.startSequence(r.ticker("a", 100));
    auto b = r.startSequence(r.ticker("b", 100));
    r.stopSequence(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    r.stopAllSequences();
    EXPECT_FALSE(b.running());
}

TEST_F(Sequences, NextFrameWaitsStartedThisFrameResumeNextFrame) {
    Runner& r = make();
    r.startSequence(r.ticker("t", 2));
    // The first entry was written inside startSequence, and the wait that follows holds the second
    // until a frame is run.
    EXPECT_EQ(countOf(r, "t"), 1);
    h.frames(1);
    EXPECT_EQ(countOf(r, "t"), 2);
}

TEST_F(Sequences, ConditionAndOtherSequenceWaits) {
    Runner& r = make();
    r.startSequence(r.waitsForFlag());
    h.frames(3);
    EXPECT_EQ(countOf(r, "flag"), 0);
    r.flag = true;
    h.frames(1);
    EXPECT_EQ(countOf(r, "flag"), 1);

    auto t = r.startSequence(r.ticker("t", 3));
    r.startSequence(r.waitsForOther(t));
    // The ticker writes at its start and in frames 1 and 2, then finishes in frame 3, so after two
    // frames the waiter must still be held. The three frames below leave room for it to resume
    // after that.
    h.frames(2);
    EXPECT_EQ(countOf(r, "other done"), 0);
    h.frames(3);
    EXPECT_EQ(countOf(r, "other done"), 1);
}

TEST_F(Sequences, EndOfFrameAndPhysicsStepWaits) {
    Runner& r = make();
    h.frames(1);
    r.log.clear();
    r.startSequence(r.endOfFrameThenStep());
    // Paused before the frame, so the sequence passes its end-of-frame wait and then rests at the
    // physics wait, which no paused frame can satisfy.
    h->clock().setTimeScale(0);
    h.frames(1);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), "end of frame") << "comes after this frame's update";
    h.frames(5);
    EXPECT_EQ(countOf(r, "physics step"), 0) << "no physics steps while paused";
    h->clock().setTimeScale(1);
    // One frame of 0.02 s brings the physics step that the sequence is waiting for.
    h->runFrame(0.02);
    EXPECT_EQ(countOf(r, "physics step"), 1);
}

TEST_F(Sequences, NoSequenceStartsOnAnInactiveObject) {
    Runner& r = make();
    r.object().setActive(false);
    auto s = r.startSequence(r.ticker("x", 3));
    EXPECT_FALSE(s.running());
    // Not even the part before the first wait has run; it would have written one entry.
    EXPECT_EQ(countOf(r, "x"), 0);
}
