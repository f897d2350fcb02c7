// Tunnel facts in the level's hint box: a random fact is never the list's last one (kept for a
// specific call), a specific index past the end or below 0 starts nothing, an empty list or a
// vehicle kind without facts starts nothing. And the bridge deck switched on and off as
// bodies cross it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogue/UIHintVolume.h"
#include "jobs/BridgeActivator.h"
#include "jobs/BridgeActivatorSides.h"
#include "jobs/TunnelFacts.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/UIText.h"
#include "tools/JobLevel.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// The lists cover the different lengths: three facts, one fact, a single null entry and none. The
// short hide time lets a box close quickly between two calls.
const char* kFacts = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
  {"template": "Prefabs/Level/HintBox"},
  {"name": "Fact0", "components": [{"class": "UIHintVolume", "enterText": "fact 0", "hideAfterSeconds": 0.1}]},
  {"name": "Fact1", "components": [{"class": "UIHintVolume", "enterText": "fact 1", "hideAfterSeconds": 0.1}]},
  {"name": "Fact2", "components": [{"class": "UIHintVolume", "enterText": "fact 2", "hideAfterSeconds": 0.1}]},
  {"name": "Facts", "components": [{"class": "TunnelFacts",
     "dtFacts": ["@Fact0", "@Fact1", "@Fact2"], "bzFacts": ["@Fact1"], "cFacts": [null], "ttFacts": []}]}
)";

class Facts : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kFacts);
    }
    // Looked up by object name on each call, so the scene must be loaded first, which SetUp does.
    TunnelFacts& facts() { return comp<TunnelFacts>("Facts"); }
    // What the hint box says after a call, "" when it did not open; then closes it again.
    std::string said(const std::function<void()>& call) {
        call();
        platform::Object& box = obj("Hints/HintBox");
        std::string text =
            box.activeSelf() ? comp<platform::UIText>("Hints/HintBox/Text").text : "";
        // Which fact opened the box is not known here, so all three are told to close.
        for (const char* f : {"Fact0", "Fact1", "Fact2"}) comp<UIHintVolume>(f).CloseTextBox();
        // Well past the 0.1 s hide time, so the box is gone before the next call; a box still open
        // would pass its old text off as the new answer.
        runFor(1.2);
        return text;
    }
};

// Comparing the whole set checks two things: "fact 2" is not heard, and both others are. Sixteen
// draws make a miss unlikely: with even, independent odds, hearing just one of the two has a
// chance of 2 in 65536.
TEST_F(Facts, ARandomFactIsNeverTheLastOne) {
    std::set<std::string> heard;
    for (int i = 0; i < 16; ++i)
        heard.insert(said([this] { facts().PlayRandomFact(VehicleType::dumptruck); }));
    EXPECT_EQ(heard, (std::set<std::string>{"fact 0", "fact 1"}));
    EXPECT_EQ(said([this] { facts().PlayRandomFact(VehicleType::bulldozer); }), "fact 1")
        << "a one-fact list gives its only fact";
    // Either of two facts may come, so the shared start of the text is compared. If nothing
    // opened, the text is "" and the check fails.
    EXPECT_EQ(said([this] {
                  facts().PlayRandomFact(static_cast<int>(VehicleType::dumptruck));
              }).substr(0, 4),
              "fact")
        << "the scene's call takes the kind's number";
}

// Index 2 is the last of three facts, the one random play leaves out, and a specific call still
// reaches it. Index 3 equals the list's length and is the first one outside.
TEST_F(Facts, NothingStartsOutsideTheLists) {
    EXPECT_EQ(said([this] { facts().PlaySpecificFact(VehicleType::dumptruck, 2); }), "fact 2");
    EXPECT_EQ(said([this] { facts().PlaySpecificFact(VehicleType::dumptruck, 3); }), "");
    // Capture begins after the call with index 3, so the warnings checked below come from the
    // later calls.
    platform::LogCapture log;
    EXPECT_EQ(said([this] { facts().PlaySpecificFact(VehicleType::dumptruck, -1); }), "");
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no fact -1"));
    EXPECT_EQ(said([this] { facts().PlayRandomFact(VehicleType::towtruck); }), "") << "empty";
    EXPECT_EQ(said([this] { facts().PlayRandomFact(VehicleType::helicopter); }), "")
        << "no list for the helicopter";
    EXPECT_EQ(said([this] { facts().PlaySpecificFact(VehicleType::crane, 0); }), "");
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "is empty"));
}

// --- bridges ---------------------------------------------------------------------------------

const char* kBridge = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
  {"name": "Deck", "components": [{"class": "BoxCollider2D", "enabled": false, "size": [10, 0.4]}]},
  {"name": "West", "position": [-8, 1], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 3], "density": 0},
     {"class": "BridgeActivatorSides", "otherSide": "@East", "colli": "@Deck"}]},
  {"name": "East", "position": [8, 1], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 3], "density": 0},
     {"class": "BridgeActivatorSides", "otherSide": "@West", "colli": "@Deck"}]},
  {"name": "Under", "position": [0, -6], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 3], "density": 0},
     {"class": "BridgeActivator", "colli": "@Deck"}]},
  {"name": "Car", "tag": "Player", "position": [-30, 1], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]},
  {"name": "Sensor", "tag": "Event", "position": [-30, 5], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]}
)";

// The deck's collider starts disabled. The West and East areas refer to each other and to the
// deck, and a third area lies below it, so the tests need only move a body and read the deck.
class Bridge : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kBridge);
    }
    bool deck() { return comp<platform::Collider2D>("Deck").enabled(); }
    // The body jumps to its place without touching what lies between, and being kinematic it does
    // not fall. The short run gives the physics time to report the areas it entered or left.
    void to(const char* who, float x, float y) {
        obj(who).setPosition(platform::Vec2{x, y});
        runFor(0.1);
    }
};

TEST_F(Bridge, ACrossingSwitchesTheDeckOnWhereItComesInAndOffWhereItGoesOut) {
    struct Step {
        const char* who;
        float x, y;
        bool deck;
    };
    // The car enters at West (on), stays on in the middle and leaves at East (off), then makes the
    // same trip the other way round. The sensor, tagged Event and not Player, changes nothing at
    // East, where the car then switches the deck on. Entering the area underneath switches it off
    // again.
    const Step steps[] = {{"Car", -8, 1, true},    {"Car", 0, 1, true}, {"Car", 8, 1, false},
                          {"Car", 20, 1, false},   {"Car", 8, 1, true}, {"Car", -8, 1, false},
                          {"Sensor", 8, 1, false}, {"Car", 8, 1, true}, {"Car", 0, -6, false}};
    // Each step starts from the deck and body positions the one before left, so the rows cannot be
    // reordered or run alone.
    for (const Step& s : steps) {
        to(s.who, s.x, s.y);
        EXPECT_EQ(deck(), s.deck) << s.who << " at " << s.x << ", " << s.y;
    }
}

}  // namespace
