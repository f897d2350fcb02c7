// Missions: the delivery tally and the one win, the countdown's display, and the parking spot
// that wins a destination-only mission.
#include "LevelFixture.h"

#include <vector>

#include "dialogue/GeneralVO.h"
#include "jobs/Mission.h"
#include "jobs/ParkingSpot.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/UIText.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// Checks when a mission is won, what its tally and timer display, and which vehicles a parking
// spot accepts. The tally tests call CheckWinConditions directly in place of a delivery, the
// countdown tests advance the game clock, and the parking tests let physics contact reach the
// mission through the spot. Scenes are built with the fixture's load(), which also runs a frame;
// the start display test writes its own scene because it must read the texts before one.
const char* kTexts = R"(
  {"name": "Tally", "components": [{"class": "UIText"}]},
  {"name": "Minutes", "components": [{"class": "UIText"}]},
  {"name": "Seconds", "components": [{"class": "UIText"}]},
  {"name": "Timer", "active": false},
  {"name": "Won", "active": false},
  {"name": "VO", "tag": "VO", "components": [{"class": "AudioSource"}, {"class": "GeneralVO", "voPlayer": "@VO"}]})";

class MissionTest : public LevelFixture {
protected:
    // The fields are pasted inside the Mission component after its last fixed entry, so the string
    // must begin with a comma or the scene is not valid JSON.
    void loadMission(const std::string& fields) {
        load(std::string(kTexts) + R"(, {"name": "Mission", "components": [{"class": "Mission",
             "collectTally": "@Tally", "minuteText": "@Minutes", "secondsText": "@Seconds", "timerObj": "@Timer",
             "activateOnWin": "@Won")" +
             fields + "}]}");
        // The voice clips can only be handed over once the scene exists, so a frame has already
        // run without them. The two job-clear lines sit at positions 2 and 3, and the tests accept
        // just those two after a win.
        if (auto* vo = obj("VO").getComponent<GeneralVO>())
            vo->generalSounds = {soft, vfx, clear1, clear2};
    }
    Mission& mission() { return comp<Mission>("Mission"); }
    std::string text(const std::string& path) { return comp<platform::UIText>(path).text; }

    // Clips are compared by pointer, so each needs an object of its own for a test to tell which
    // one was picked.
    std::shared_ptr<const platform::AudioClip> soft =
        std::make_shared<platform::AudioClip>("soft", 1.0f);
    std::shared_ptr<const platform::AudioClip> vfx =
        std::make_shared<platform::AudioClip>("vfx", 1.0f);
    std::shared_ptr<const platform::AudioClip> clear1 =
        std::make_shared<platform::AudioClip>("zv_job_clear_01", 1.0f);
    std::shared_ptr<const platform::AudioClip> clear2 =
        std::make_shared<platform::AudioClip>("zv_job_clear_02", 1.0f);
};

TEST_F(MissionTest, TheTallyCountsDownAndTheThirdDeliveryWinsOnce) {
    loadMission(R"(, "deliverableCount": 3)");
    EXPECT_EQ(text("Tally"), "3");
    platform::LogCapture log;
    // Each call stands for one delivery: the count goes 3, 2, 1, 0, and the win comes on the call
    // that reaches 0.
    mission().CheckWinConditions();
    EXPECT_EQ(text("Tally"), "2");
    mission().CheckWinConditions();
    EXPECT_EQ(text("Tally"), "1");
    EXPECT_FALSE(mission().gameWon());
    EXPECT_FALSE(obj("Won").activeSelf());
    mission().CheckWinConditions();
    EXPECT_EQ(text("Tally"), "0");
    EXPECT_TRUE(mission().gameWon());
    EXPECT_TRUE(obj("Won").activeSelf());
    EXPECT_EQ(log.count("We win yayaya"), 1);
    // The clear sound is the last entry of the table that load() gives to the general sound
    // object.
    EXPECT_EQ(generalPlayer().clip, clear);
    const auto voice = comp<platform::AudioSource>("VO").clip;
    EXPECT_TRUE(voice == clear1 || voice == clear2);
    // A fourth delivery only counts on.
    obj("Won").setActive(false);
    // The win object was switched off just above, so a repeated win would show by switching it
    // back on. The tally has no floor and goes from 0 to -1.
    mission().CheckWinConditions();
    EXPECT_EQ(text("Tally"), "-1");
    EXPECT_EQ(log.count("We win yayaya"), 1);
    EXPECT_FALSE(obj("Won").activeSelf());
}

TEST_F(MissionTest, EitherJobClearLineMayBeSpoken) {
    loadMission(R"(, "deliverableCount": 1)");
    std::vector<Mission*> more;
    // One mission can be won only once, so many are needed to sample the choice of line. If both
    // lines are equally likely, 30 wins all landing on the same one has a chance of about 2 in a
    // billion.
    for (int i = 0; i < 30; ++i) more.push_back(h->createObject("More").addComponent<Mission>());
    h.frames(1);
    int first = 0, second = 0;
    for (Mission* m : more) {
        m->deliverableCount = 1;
        m->CheckWinConditions();
        // The clip is read after each win, before the next one can replace it. The sum of 30 below
        // then proves that no win left some other clip in the player.
        const auto voice = comp<platform::AudioSource>("VO").clip;
        first += voice == clear1 ? 1 : 0;
        second += voice == clear2 ? 1 : 0;
    }
    EXPECT_EQ(first + second, 30);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

TEST_F(MissionTest, ADestinationOnlyMissionIsWonByOneArrival) {
    loadMission(R"(, "isDelivery": false, "isDestinationOnly": true)");
    mission().CheckWinConditions();
    EXPECT_TRUE(mission().gameWon());
    EXPECT_TRUE(obj("Won").activeSelf());
}

// With both mission kinds off, the call changes nothing: even a count of 1, which a delivery
// mission would finish, stays on the tally.
TEST_F(MissionTest, ANonDeliveryMissionThatIsNotDestinationOnlyIsNeverWon) {
    loadMission(R"(, "isDelivery": false, "deliverableCount": 1)");
    mission().CheckWinConditions();
    EXPECT_FALSE(mission().gameWon());
    EXPECT_EQ(text("Tally"), "1");
}

TEST_F(MissionTest, AWinThatPausesHoldsTheGameUntilTheNextMission) {
    loadMission(R"(, "deliverableCount": 1, "pauseGameOnWin": true)");
    mission().CheckWinConditions();
    EXPECT_EQ(h->clock().timeScale(), 0.0f);
    // No frame runs between adding the component and the check, so creating a mission is itself
    // what sets the time scale back to 1.
    h->createObject("Next").addComponent<Mission>();
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
}

struct StartCase {
    const char* name;
    float seconds;
    const char* minutesText;
    const char* secondsText;
};

class TimerStart : public MissionTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TimerStart, ShowsMinutesAndSecondsAtOnce) {
    const auto& p = GetParam();
    // The base list ends with a comma and the shared texts do not, which is why the mission's own
    // entry starts with one.
    h.writeScene("Level",
                 std::string(R"({"objects": [)") + level_test::kBase + kTexts +
                     R"(, {"name": "Mission", "components": [{"class": "Mission", "isTimed": true,
             "minuteText": "@Minutes", "secondsText": "@Seconds", "timerObj": "@Timer", "timeInSeconds": )" +
                     std::to_string(p.seconds) + "}]}]}");
    ASSERT_TRUE(h->loadSceneNow("Level")) << h->lastError();
    // Shown when the mission is made, before any frame.
    EXPECT_EQ(text("Minutes"), p.minutesText);
    EXPECT_EQ(text("Seconds"), p.secondsText);
    EXPECT_TRUE(obj("Timer").activeSelf());
}

// For 125 the split is 2 minutes and 5 seconds, and the start display is expected to be a bare
// "5", while a whole minute gives "00". The running countdown below pads to two digits, as in
// "09".
INSTANTIATE_TEST_SUITE_P(Times, TimerStart,
                         ::testing::Values(StartCase{"hundred", 100, "1", "40"},
                                           StartCase{"minute", 60, "1", "00"},
                                           StartCase{"two_minutes_five", 125, "2", "5"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MissionTest, TheCountdownShowsTwoDigitSecondsAndStopsAtZeroOnce) {
    loadMission(R"(, "isTimed": true, "timeInSeconds": 100)");
    platform::LogCapture log;
    const double t0 = h->clock().time();
    // About 9.48 s remain, and the display rounds down to 9.
    runUntil(t0, 90.5);  // 9.5 s left (less a frame)
    EXPECT_EQ(text("Minutes"), "0");
    EXPECT_EQ(text("Seconds"), "09");
    runUntil(t0, 101);
    EXPECT_EQ(text("Minutes"), "0");
    EXPECT_EQ(text("Seconds"), "00");
    // The time is held at exactly zero rather than going below it, and the timer switches itself
    // off. The further two seconds would expose a second "Time over".
    EXPECT_EQ(mission().timeInSeconds, 0.0f);
    EXPECT_FALSE(mission().isTimed);
    h.runFor(2);
    EXPECT_EQ(log.count("Time over"), 1);
}

TEST_F(MissionTest, TheCountdownHoldsWhilePausedAndStopsOnTheWin) {
    loadMission(R"(, "isTimed": true, "timeInSeconds": 100, "deliverableCount": 1)");
    // 99.98 s is 1 minute and 39.98 s, shown as 39. The 1.5 s run after the pause leaves about
    // 98.48 s, shown as 38.
    const float before = mission().timeInSeconds;  // one frame in: 99.98 s
    h->clock().setTimeScale(0);
    h.runFor(3);
    EXPECT_EQ(mission().timeInSeconds, before);
    EXPECT_EQ(text("Seconds"), "39");
    h->clock().setTimeScale(1);
    h.runFor(1.5);
    EXPECT_EQ(text("Seconds"), "38");
    mission().CheckWinConditions();
    const float left = mission().timeInSeconds;
    h.runFor(2);
    // Exact equality is right here: once the mission is won nothing more may be subtracted, not
    // even one frame's worth.
    EXPECT_EQ(mission().timeInSeconds, left);
}

// --- parking ----------------------------------------------------------------------------------

struct ParkCase {
    const char* name;
    platform::Vec2 velocity;
    bool counts;
};

class Parking : public LevelFixture, public ::testing::WithParamInterface<ParkCase> {};

// The truck starts at the spot's centre, already overlapping it. Its drive controller is disabled
// so that it does not steer the body, yet the "still" case must win, so having the component is
// enough.
TEST_P(Parking, OnlyAVehicleStandingStillCounts) {
    const auto& p = GetParam();
    load(std::string(kTexts) + R"(,
      {"name": "Mission", "components": [{"class": "Mission", "isDelivery": false, "isDestinationOnly": true,
                                          "activateOnWin": "@Won"}]},
      {"name": "Spot", "position": [0, 3], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [4, 4]},
                                                           {"class": "ParkingSpot", "missionObj": "@Mission"}]},
      {"name": "Truck", "tag": "Player", "position": [0, 3], "components": [
         {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"},
         {"class": "CarController2D", "enabled": false, "isHelicopter": true}]})");
    // load() has already run a frame with the truck at rest, and the cases that expect no win rely
    // on that frame not counting as parked.
    comp<platform::Rigidbody2D>("Truck").setVelocity(p.velocity);
    // A kinematic body keeps its velocity: it drifts inside the spot for a few steps.
    h.frames(3);
    EXPECT_EQ(comp<Mission>("Mission").gameWon(), p.counts);
}

// The limit applies to each axis by itself and is exclusive. In "just_under" both parts are 0.099,
// a speed of about 0.14, and it still counts, while 0.1 along a single axis does not.
INSTANTIATE_TEST_SUITE_P(Speeds, Parking,
                         ::testing::Values(ParkCase{"still", {0, 0}, true},
                                           ParkCase{"just_under", {0.099f, -0.099f}, true},
                                           ParkCase{"right_at_limit", {0.1f, 0}, false},
                                           ParkCase{"left_at_limit", {-0.1f, 0}, false},
                                           ParkCase{"up_at_limit", {0, 0.1f}, false},
                                           ParkCase{"down_at_limit", {0, -0.1f}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Both bodies lie inside the spot, which reaches from -2 to 2 across, so the missing controller is
// the reason the box is ignored. The truck has no Player tag here and is still noticed.
TEST_F(LevelFixture, AParkingSpotWithoutAMissionSaysSo) {
    load(
        R"({"name": "Spot", "position": [0, 3], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [4, 4]},
                                                           {"class": "ParkingSpot"}]},
      {"name": "Truck", "position": [0, 3], "components": [
         {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"},
         {"class": "CarController2D", "enabled": false, "isHelicopter": true}]},
      {"name": "Box", "position": [1, 3], "components": [{"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]})");
    platform::LogCapture log;
    h.frames(2);
    // Once per step for the truck; never for the box, which has no drive controller.
    EXPECT_GE(log.count("No mission obj found. This is a problem...."), 1);
    // The upper bound is what catches the box: two steps with both bodies reporting would already
    // log four lines.
    EXPECT_LE(log.count("No mission obj found. This is a problem...."), 3);
}

}  // namespace
