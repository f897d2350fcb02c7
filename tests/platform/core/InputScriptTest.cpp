/*
 * Checks scripted input: JSON events with times are parsed, fed into an Input and read back as
 * pointer and key state. In each frame feed comes first, with the time, and latch second, because
 * presses and releases are read after the latch. feed adds the names of due screenshots to a list
 * and returns true once the script is over, whether it finished or gave up; failure() tells the
 * two apart. The tests of waits and of touches on objects use ScriptRun, which carries the time on
 * between calls, and Screen, whose places a test can change while the script runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputScript.h"

using platform::Input;
using platform::InputScript;

TEST(InputScript, FeedsEventsAtTheirTimesAndEndsAfterTheLast) {
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse(R"({"events": [
        {"t": 0.5, "type": "tap", "x": 100, "y": 620},
        {"t": 1.0, "type": "key", "key": "Escape"},
        {"t": 1.5, "type": "screenshot", "file": "a.png"}]})",
                        "s", err))
        << err;
    Input in;
    in.setScreenSize(1280, 720);
    std::vector<std::string> shots;
    EXPECT_FALSE(s.feed(0.4, in, shots));
    in.latch();
    EXPECT_FALSE(in.pointerDown());
    EXPECT_FALSE(s.feed(0.5, in, shots));
    in.latch();
    EXPECT_TRUE(in.pointerDown());
    // scripts give top-left screen pixels; the game sees the origin at the bottom left
    EXPECT_FLOAT_EQ(in.pointerPosition().y, 100);
    // The tap has no release event of its own in the script: it lifts the finger by itself, here
    // within 0.1 s.
    EXPECT_FALSE(s.feed(0.6, in, shots));
    in.latch();
    EXPECT_TRUE(in.pointerUp());
    s.feed(1.0, in, shots);
    in.latch();
    EXPECT_TRUE(in.backPressed());
    s.feed(1.5, in, shots);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    EXPECT_TRUE(s.feed(1.6, in, shots));
}

TEST(InputScript, AQuickTapInsideOneFrameIsStillSeen) {
    Input in;
    in.pushPointerDown({10, 10});
    in.pushPointerUp({10, 10});
    // Both the press and the release are waiting when this latch comes. It reports only the press
    // and leaves the release to the next one; taking both together would lose the tap for a game
    // that looks once a frame.
    in.latch();
    EXPECT_TRUE(in.pointerDown());
    in.latch();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
}

TEST(InputScript, DragMovesThePointerAlongTheWay) {
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse(
        R"({"events": [{"t": 0, "type": "drag", "from": [0, 0], "to": [100, 0], "duration": 1}]})",
        "s", err));
    Input in;
    std::vector<std::string> shots;
    // One feed covers both the press at 0 and the move to the middle: half of the 1 s duration is
    // half of the 100 pixels, give or take 4.
    s.feed(0.5, in, shots);
    in.latch();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_NEAR(in.pointerPosition().x, 50, 4);
    s.feed(2, in, shots);
    in.latch();
    EXPECT_FALSE(in.pointerHeld());
}

TEST(InputScript, RejectsBadScriptsNamingTheEvent) {
    // Each pair is a script and a piece of text its error must contain, so a script refused for
    // some other reason fails the test too.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "{\"events\""},
        {R"({"events": [{"type": "tap", "x": 1, "y": 1}]})", "event 0"},
        {R"({"events": [{"t": 1, "type": "tap", "x": 1, "y": 1}, {"t": 2, "type": "wave"}]})",
         "event 1"},
        {R"({"events": [{"t": 1, "type": "key", "key": "Hyper"}]})", "Hyper"},
        {R"({"events": [{"t": -1, "type": "quit"}]})", "event 0"},
        {R"({"events": [{"t": 1, "type": "screenshot"}]})", "file"},
        // Numbers a float cannot hold, and points off the screen (1280 x 720 here).
        {R"({"events": [{"t": 1, "type": "tap", "x": 1e39, "y": 1}]})", "event 0"},
        {R"({"events": [{"t": 1, "type": "tap", "x": 1, "y": 1}, {"t": 2, "type": "tap", "x": 1281, "y": 1}]})",
         "event 1: is off the screen of 1280 x 720"},
        {R"({"events": [{"t": 1, "type": "pointer_down", "x": 10, "y": -1}]})", "off the screen"},
        {R"({"events": [{"t": 1, "type": "drag", "from": [10, 10], "to": [10, 1e30]}]})",
         "event 0"},
        {R"({"events": [{"t": 1, "type": "drag", "from": [10, 10], "to": [10, 900]}]})",
         "off the screen"},
        {R"({"events": [{"t": 1, "type": "drag", "from": [10, 10], "to": [10, 20], "duration": "long"}]})",
         "duration"},
        {R"({"events": [{"t": 1e308, "type": "quit"}]})", "event 0"},
        // What a script waits for, and touches on what it sees.
        {R"({"events": [{"t": 1, "type": "wait"}]})", "until"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"looks": "Beam"}}]})", "until"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"shows": ""}}]})", "shows"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"gone": 3}}]})", "gone"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"shows": "A", "within": [9, 0, 1]}}]})",
         "within"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"shows": "A", "within": [9, 0, 1, 5]}}]})",
         "within"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"shows": "A", "near": "B"}}]})", "by"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"gone": "A"}, "timeout": 601}]})",
         "timeout"},
        {R"({"events": [{"t": 1, "type": "wait", "until": {"gone": "A"}, "timeout": 0}]})",
         "timeout"},
        {R"({"events": [{"t": 1, "type": "tap", "x": 1, "y": 1, "until": {"gone": "A"}}]})",
         "every"},
        {R"({"events": [{"t": 1, "type": "tap", "x": 1, "y": 1, "every": 0.01, "until": {"gone": "A"}}]})",
         "every"},
        {R"({"events": [{"t": 1, "type": "tap", "on": ""}]})", "\"on\""},
        {R"({"events": [{"t": 1, "type": "pointer_move", "on": "A", "dx": 1e6}]})", "dx"},
    };
    for (auto [text, part] : cases) {
        InputScript s;
        // Set before parse, since points off the screen are refused while parsing: x 1281 is one
        // too many for a width of 1280.
        s.setScreenSize(1280, 720);
        std::string err;
        EXPECT_FALSE(s.parse(text, "script.json", err)) << text;
        EXPECT_NE(err.find(part), std::string::npos) << err;
    }
}

// --- waiting for what shows, and touching it where it is ---------------------------------------

namespace {

// A screen where objects show at the places a test gives them (absent ones are not there).
struct Screen {
    // Places are in top-left screen pixels, as in the scripts. Removing a name makes the object
    // absent.
    std::map<std::string, platform::Vec2> at;
    // The function keeps a pointer to this Screen and searches the map at each call. Changes to
    // the map are therefore seen by the next look, and the Screen must outlive the script that
    // uses it.
    InputScript::Looker looker() {
        return [this](const std::string& name) -> std::optional<platform::Vec2> {
            auto it = at.find(name);
            if (it == at.end()) return std::nullopt;
            return it->second;
        };
    }
};

struct ScriptRun {
    InputScript s;
    Input in;
    std::vector<std::string> shots;
    double now = 0;
    explicit ScriptRun(const char* text, Screen& screen) {
        std::string err;
        EXPECT_TRUE(s.parse(text, "s", err)) << err;
        s.setLooker(screen.looker());
        // The height is needed to turn the script's y, counted from the top, into the y from the
        // bottom that Input gives.
        in.setScreenSize(1280, 720);
    }
    // Feeds frame by frame (1/60 s) up to `until`; true when the script said it is over.
    bool to(double until) {
        bool over = false;
        // The small margin keeps the rounding of many added 1/60 steps from dropping the last
        // frame. When the loop ends, now is one frame past the last one fed, so the next call goes
        // on without repeating a frame.
        for (; now <= until + 1e-9 && !over; now += 1.0 / 60) {
            over = s.feed(now, in, shots);
            in.latch();
        }
        return over;
    }
};

}  // namespace

TEST(InputScript, AWaitHoldsWhatComesAfterItUntilTheThingShows) {
    Screen screen;
    ScriptRun r(R"({"events": [
        {"t": 1, "type": "wait", "until": {"shows": "Beam", "within": [0, 0, 1000, 720]}},
        {"t": 2, "type": "screenshot", "file": "after.png"}]})",
                screen);
    // x 1100 is inside the 1280 wide screen but outside the script's area, which ends at 1000.
    screen.at["Beam"] = {1100, 300};  // on the screen, but not yet where the script waits for it
    EXPECT_FALSE(r.to(5.0));
    EXPECT_TRUE(r.shots.empty()) << "held by the wait";
    screen.at["Beam"] = {900, 300};
    // The time of the next frame to be fed, the first that can see the beam in its new place. The
    // screenshot is written for 2 and the wait for 1, so it is due 1 s after the wait ends: not by
    // 0.9 s, but by 1.2 s.
    const double seen = r.now;
    EXPECT_FALSE(r.to(seen + 0.9));
    EXPECT_TRUE(r.shots.empty()) << "the script's second after the wait has not passed yet";
    EXPECT_TRUE(r.to(seen + 1.2));
    EXPECT_EQ(r.shots, std::vector<std::string>{"after.png"});
    EXPECT_TRUE(r.s.failure().empty());
}

TEST(InputScript, NearGoneAndTimeOut) {
    struct Case {
        const char* name;
        const char* until;
        std::map<std::string, platform::Vec2> screen;
        bool over;  // the wait is over within its 2 s
    };
    // The distances: in "near" the two are 50 and 20 apart, about 54 and within 100; in "not_near"
    // they are 300 apart in x alone. A missing Bed counts as not near. A place off the screen does
    // not count as showing, yet a Shed at x -50 is not gone either.
    const Case cases[] = {
        {"near",
         R"({"shows": "Beam", "near": "Bed", "by": 100})",
         {{"Beam", {500, 300}}, {"Bed", {450, 320}}},
         true},
        {"not_near",
         R"({"shows": "Beam", "near": "Bed", "by": 100})",
         {{"Beam", {500, 300}}, {"Bed", {200, 320}}},
         false},
        {"near_nothing",
         R"({"shows": "Beam", "near": "Bed", "by": 100})",
         {{"Beam", {500, 300}}},
         false},
        {"off_screen", R"({"shows": "Beam"})", {{"Beam", {1500, 300}}}, false},
        {"gone", R"({"gone": "Shed"})", {{"Beam", {500, 300}}}, true},
        {"still_there", R"({"gone": "Shed"})", {{"Shed", {-50, 300}}}, false},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.at = c.screen;
        const std::string text =
            std::string(R"({"events": [{"t": 0, "type": "wait", "timeout": 2, "until": )") +
            c.until + R"(}, {"t": 0.5, "type": "quit"}]})";
        ScriptRun r(text.c_str(), screen);
        // True for every case, as a wait that times out at 2 s ends the script just as the quit
        // does. Only the failure text shows which of them happened.
        EXPECT_TRUE(r.to(3.0)) << c.name;
        EXPECT_EQ(r.s.failure().empty(), c.over) << c.name << ": " << r.s.failure();
        if (!c.over) {
            EXPECT_NE(r.s.failure().find("waited 2 s for"), std::string::npos) << c.name;
        }
    }
}

TEST(InputScript, ATapGivenAgainUntilTheThingShowsStopsThenAndLiftsTheFinger) {
    Screen screen;
    ScriptRun r(R"({"events": [
        {"t": 0, "type": "tap", "x": 440, "y": 615, "every": 1, "until": {"shows": "Beam"}},
        {"t": 0.2, "type": "quit"}]})",
                screen);
    int downs = 0;
    // Stepped by hand and not through to(), because each press has to be counted right after the
    // latch that reports it. The loop stops at 3.5 s, between the tap at 3 and the one that would
    // come at 4.
    for (; r.now < 3.5; r.now += 1.0 / 60) {
        r.s.feed(r.now, r.in, r.shots);
        r.in.latch();
        if (r.in.pointerDown()) {
            ++downs;
            EXPECT_FLOAT_EQ(r.in.pointerPosition().x, 440);
        }
    }
    EXPECT_EQ(downs, 4) << "at 0, 1, 2 and 3 s";
    screen.at["Beam"] = {640, 300};
    // The beam ends the repeating, and the quit follows 0.2 s later, as the script's times are
    // that far apart. That fits in the half second left before 4.0.
    EXPECT_TRUE(r.to(4.0)) << "over once the beam shows";
    EXPECT_FALSE(r.in.pointerHeld()) << "the last tap was let go";
    EXPECT_TRUE(r.s.failure().empty());
}

TEST(InputScript, TouchesOnAnObjectGoWhereItShowsAndFailWhenItIsNotThere) {
    Screen screen;
    screen.at["Body/Bed"] = {400, 430};
    ScriptRun r(R"({"events": [
        {"t": 0, "type": "pointer_down", "on": "Body/Bed", "dx": 92, "dy": -99},
        {"t": 0.5, "type": "pointer_up", "on": "Lumber"}]})",
                screen);
    // Short of 0.5 s, so only the press has been fed and the finger is still down.
    r.to(0.1);
    EXPECT_TRUE(r.in.pointerHeld());
    EXPECT_FLOAT_EQ(r.in.pointerPosition().x, 492);
    // The offset is added in top-left pixels: 400 + 92 is 492 and 430 - 99 is 331. Seen from the
    // bottom, 331 becomes 389.
    EXPECT_FLOAT_EQ(r.in.pointerPosition().y, 720 - 331) << "top-left pixels, seen from the bottom";
    EXPECT_TRUE(r.to(1.0)) << "nothing to lift the finger on: the run is given up";
    EXPECT_NE(r.s.failure().find("Lumber is not there"), std::string::npos) << r.s.failure();
}
