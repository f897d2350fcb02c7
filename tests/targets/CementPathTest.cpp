// The cement mixer's path: the piece under the chute fills while the mixer in the path's area
// pours, the cement runs on into the next piece every spreadTime seconds of pouring, and the
// last piece finishes the path's job once.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/NewTextBox.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "targets/CementPath.h"
#include "tools/CementTruck.h"
#include "tools/JobLevel.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// Four pieces, one unit wide, centred on x = 0 (from -2 to 2); the mixer's chute at x = -1.5
// (over the first piece), far above so no contact of the physics reaches the path by itself.
const char* kPath = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Box", "components": [{"class": "NewTextBox"}]},
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch"}]},
  {"name": "Site", "components": [{"class": "JobSite", "siteName": "villa", "missions": ["@JobA", "@JobB"]}]},
  {"name": "JobA", "components": [{"class": "SiteMission", "jobSite": "@Site"}]},
  {"name": "JobB", "components": [{"class": "SiteMission", "jobSite": "@Site"}]},
  {"name": "Mixer", "position": [0, 40], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}, {"class": "CementTruck",
      "pourPoint": "@Mixer/Chute"}],
   "children": [{"name": "Chute", "position": [-1.5, -1]}]},
  {"name": "Path", "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [4, 1]},
     {"class": "CementPath", "segmentWidth": 1, "spreadTime": 0.5, "connectedSite": "@Site",
      "segments": ["@Path/P0", "@Path/P1", "@Path/P2", "@Path/P3"]}],
   "children": [{"name": "P0", "position": [-1.5, 0]}, {"name": "P1", "position": [-0.5, 0]},
                {"name": "P2", "position": [0.5, 0]}, {"name": "P3", "position": [1.5, 0]}]}
)";

// The mixer hangs at y = 40, so its collider never meets the path by itself. The tests enter and
// leave the area by calling the path's trigger handlers and switch pouring through isPouring,
// which lets them check each condition alone.
class CementPathTest : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        // A static value, set before load so that it is in place when the level's objects start.
        VehicleSwitch::currentVehicle = VehicleType::dumptruck;  // the jobs' vehicle
        load(kPath);
    }
    CementPath& path() { return comp<CementPath>("Path"); }
    CementTruck& mixer() { return comp<CementTruck>("Mixer"); }
    // A finished job leaves the site's list: two left means 0 done, one left means 1. The second
    // job is there so that a double report would show as 2.
    int jobsDone() { return 2 - static_cast<int>(comp<JobSite>("Site").missions.size()); }
    // Asks the path itself, so it works only while Path exists. Once the last piece has gone in,
    // the tests read jobsDone() instead.
    int filled() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += path().filled(i) ? 1 : 0;
        return n;
    }
    // The mixer drives into the path's area.
    void mixerIn() { path().onTriggerEnter2D(comp<platform::Collider2D>("Mixer")); }
};

TEST_F(CementPathTest, PiecesAreHiddenUntilPouredAndOnlyAPouringMixerInTheAreaFillsThem) {
    for (const char* p : {"Path/P0", "Path/P1", "Path/P2", "Path/P3"})
        EXPECT_FALSE(obj(p).activeSelf()) << p;
    mixer().isPouring = true;
    // One second is twice the spreadTime of 0.5, long enough for a wrong fill to show. Each half
    // of the condition gets this wait on its own.
    runFor(1.0);
    EXPECT_EQ(filled(), 0) << "the mixer pours, but not in the path's area";
    mixer().isPouring = false;
    mixerIn();
    runFor(1.0);
    EXPECT_EQ(filled(), 0) << "in the area, but not pouring";
    mixer().isPouring = true;
    runFor(0.1);
    EXPECT_TRUE(path().filled(0)) << "the piece under the chute fills at once";
    EXPECT_TRUE(obj("Path/P0").activeSelf());
    EXPECT_EQ(filled(), 1);
}

// Pieces fill at about 0, 0.5, 1.0 and 1.5 s of pouring. The checks at 0.1, 0.6 and 1.6 s each
// fall about 0.1 s after a fill, so a changed spreadTime needs new waits here.
TEST_F(CementPathTest, TheCementRunsOnOnePieceAPourTimeAndTheLastPieceFinishesTheJobOnce) {
    mixerIn();
    mixer().isPouring = true;
    platform::LogCapture log;
    runFor(0.1);
    ASSERT_EQ(filled(), 1);
    runFor(0.5);
    EXPECT_EQ(filled(), 2);
    EXPECT_TRUE(path().filled(1)) << "into the piece beside the filled one";
    EXPECT_EQ(jobsDone(), 0);
    runFor(1.0);
    EXPECT_EQ(jobsDone(), 1);
    EXPECT_EQ(log.count("Path poured"), 1);
    // With Path gone, path() and filled() have nothing to look up, so the remaining check reads
    // only the site.
    EXPECT_EQ(find("Path"), nullptr) << "the poured path goes";
    runFor(1.0);
    EXPECT_EQ(jobsDone(), 1) << "reported once";
}

TEST_F(CementPathTest, AMixerThatLeftTheAreaStopsFilling) {
    mixerIn();
    mixer().isPouring = true;
    runFor(0.1);
    path().onTriggerExit2D(comp<platform::Collider2D>("Mixer"));
    // The mixer is still pouring, so only leaving the area can stop the cement. Two seconds would
    // have filled the other three pieces, which need 1.5 s.
    runFor(2.0);
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(jobsDone(), 0);
}

TEST_F(CementPathTest, PiecesOffThePathOrFilledAlreadyAreLeftAlone) {
    EXPECT_EQ(path().SegmentAt(-2.5f), -1);
    EXPECT_EQ(path().SegmentAt(2.5f), -1);
    // Each piece reaches half a unit to both sides of its centre: P0 at -1.5 covers -2 to -1, so
    // -1.9 gives 0, and P3 covers 1 to 2, so 1.9 gives 3.
    EXPECT_EQ(path().SegmentAt(-1.9f), 0);
    EXPECT_EQ(path().SegmentAt(1.9f), 3);
    // Fill turns down -1, which is what SegmentAt gives for a miss, and 4, one past the last
    // index.
    EXPECT_FALSE(path().Fill(-1));
    EXPECT_FALSE(path().Fill(4));
    // Fill takes a piece out of order, with no mixer and no filled neighbour; those conditions are
    // checked before it is called.
    EXPECT_TRUE(path().Fill(2));
    EXPECT_FALSE(path().Fill(2)) << "filled already";
    EXPECT_EQ(filled(), 1);
}

}  // namespace
