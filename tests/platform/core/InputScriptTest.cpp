#include <gtest/gtest.h>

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
    s.feed(0.5, in, shots);
    in.latch();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_NEAR(in.pointerPosition().x, 50, 4);
    s.feed(2, in, shots);
    in.latch();
    EXPECT_FALSE(in.pointerHeld());
}

TEST(InputScript, RejectsBadScriptsNamingTheEvent) {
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
    };
    for (auto [text, part] : cases) {
        InputScript s;
        s.setScreenSize(1280, 720);
        std::string err;
        EXPECT_FALSE(s.parse(text, "script.json", err)) << text;
        EXPECT_NE(err.find(part), std::string::npos) << err;
    }
}
