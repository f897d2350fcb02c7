// What a truck's bed area does with what comes into it: the dump truck carries loads (as
// children of its bed, on the carried layer, listed for teleports), and gives them back on
// the way out; the garbage truck's hopper swallows everything and counts the pieces of the
// job's kind before it plays a job line. Contacts are handed to the area directly, so each
// case is exactly the one it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/AudioCueController.h"
#include "jobs/Collectible.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/DumpTruckBed.h"
#include "tools/JobLevel.h"
#include "tools/Spies.h"
#include "vehicles/PhysicsManager.h"

using namespace wheelwise;
using tools_test::ArrowSpy;
using tools_test::JobLevel;
using tools_test::JobTextSpy;

namespace {

// The one state has no transitions, so nothing uses up a trigger once it is fired, and a case can
// still read it with getBool after the contact.
const char* kArrow =
    R"({"parameters": [{"name": "right", "type": "trigger"}, {"name": "left", "type": "trigger"}],
                         "states": [{"name": "Still"}]})";

// A dump truck's bed and a garbage truck's hopper (drive controllers switched off: only their
// kinds matter), the job texts, the screen-edge arrow, a job site at x = 10, a cow remark.
const char* kTrucks = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
  {"name": "PhysicsManager", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]},
  {"name": "JobText", "components": [{"class": "JobTextSpy"}]},
  {"name": "Arrow", "components": [{"class": "ArrowSpy"}, {"class": "Animator", "controller": "Animations/Test/Arrow.json"}]},
  {"name": "Site", "position": [10, 0]},
  {"name": "Cues", "components": [{"class": "AudioCueController", "cowDumpTruckCues": ["@Cues/Moo"]}],
   "children": [{"name": "Moo", "components": [{"class": "NewTextBoxMessage", "enterText": "zv_cue_cow_dt_01"}]}]},
  {"name": "Dump", "position": [0, 20], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "vehicleID": "dumptruck"}],
   "children": [{"name": "Bed"}, {"name": "Area", "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 1]},
     {"class": "DumpTruckBed", "dt": "@Dump/Bed", "vehicle": "@Dump", "arrowIndicators": "@Arrow", "gtText": "@JobText"}]}]},
  {"name": "Garbage", "position": [0, 40], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "vehicleID": "garbagetruck"},
     {"class": "GarbageTruck", "garbagePuff": "@Garbage/Puff"}],
   "children": [{"name": "Puff", "active": false}, {"name": "Hopper", "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 1]},
     {"class": "DumpTruckBed", "dt": "@Garbage", "vehicle": "@Garbage", "gtText": "@JobText"}]}]})";

// Scene and helpers for both trucks. The cases make loose pieces and call the area's enter and
// exit handlers themselves; job lines and arrow calls are read from spies that record them.
class BedArea : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        // The scene's Arrow names this controller file, so it must be written before the scene is
        // loaded.
        h.content().write("Animations/Test/Arrow.json", kArrow);
        load(kTrucks);
    }
    // A loose piece far from everything, its collider handed to the areas by hand.
    platform::Object& piece(const std::string& name, const std::string& fields,
                            int layer = kLayerLoose) {
        // The extra fields go inside the Collectible component, with a comma put in only when
        // there are some, so an empty string still gives valid JSON. The counter sets each piece 5
        // further left: -50, then -55, and so on.
        const std::string json = R"({"object": {"name": ")" + name + R"(", "layer": )" +
                                 std::to_string(layer) + R"(, "position": [)" +
                                 std::to_string(-50 - 5 * count_++) + R"(, 0], "components": [
            {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"},
            {"class": "Collectible")" +
                                 (fields.empty() ? "" : ", " + fields) + "}]}}";
        // The counter was already raised while the text above was built, so the first piece is
        // Piece1, and each piece gets a template path of its own.
        h.writeTemplate("Prefabs/Test/Piece" + std::to_string(count_), json);
        platform::Object* o = h->instantiate("Prefabs/Test/Piece" + std::to_string(count_));
        // ASSERT_NE cannot be used in a function that returns a value. The failure is recorded and
        // the camera returned instead, so that the caller still gets a valid reference.
        EXPECT_NE(o, nullptr);
        return o ? *o : obj("MainCamera");
    }
    void enter(const std::string& area, platform::Object& o) {
        comp<DumpTruckBed>(area).onTriggerEnter2D(*o.getComponent<platform::Collider2D>());
    }
    void leave(const std::string& area, platform::Object& o) {
        comp<DumpTruckBed>(area).onTriggerExit2D(*o.getComponent<platform::Collider2D>());
    }
    // Gives the number of entries and not just yes or no, so a body listed twice shows up as 2
    // where a case expects 1.
    int listed(platform::Object& o) {
        auto& pm = comp<PhysicsManager>("PhysicsManager");
        auto* body = o.getComponent<platform::Rigidbody2D>();
        return static_cast<int>(std::count_if(pm.dynamicBodies.begin(), pm.dynamicBodies.end(),
                                              [body](const auto& r) { return r.get() == body; }));
    }
    int played() { return comp<JobTextSpy>("JobText").played; }

    int count_ = 0;
};

// --- the dump truck's bed ----------------------------------------------------------------------

struct LoadCase {
    const char* name;
    const char* objectName;
    int layerBefore;
    int layerLoaded;
    bool listed;
    int layerAfter;  // after sliding out again
};

class Loading : public BedArea, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, ALoadRidesWithTheBedAndComesBackOnTheRightLayer) {
    const LoadCase& c = GetParam();
    platform::Object& o = piece(c.objectName, R"("type": "crate_tools")", c.layerBefore);
    auto& col = *o.getComponent<Collectible>();
    enter("Dump/Area", o);
    EXPECT_EQ(o.parent(), &obj("Dump/Bed"));
    EXPECT_TRUE(col.isLoaded);
    EXPECT_EQ(o.layer(), c.layerLoaded);
    EXPECT_EQ(listed(o), c.listed ? 1 : 0);

    leave("Dump/Area", o);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_FALSE(col.isLoaded);
    EXPECT_EQ(o.layer(), c.layerAfter);
    EXPECT_EQ(listed(o), 0);
    EXPECT_NE(find(c.objectName), nullptr) << "the dump truck never swallows a load";
}

// A crate leaves on the loose layer wherever it came from, even the ground. All pieces here have
// the same type, so logs are told by their name, with or without a number: they get neither the
// carried layer nor a list entry, and one that arrives on another layer is put on the tree log
// layer.
INSTANTIATE_TEST_SUITE_P(
    Loads, Loading,
    ::testing::Values(
        LoadCase{"crate_from_the_air", "Crate", kLayerLoose, kLayerCarried, true, kLayerLoose},
        LoadCase{"crate_from_the_ground", "Crate", kLayerOnGround, kLayerCarried, true,
                 kLayerLoose},
        LoadCase{"tree_log", "Tree Log 2", kLayerTreeLog, kLayerTreeLog, false, kLayerTreeLog},
        LoadCase{"tree_log_off_its_layer", "Tree Log", kLayerLoose, kLayerTreeLog, false,
                 kLayerTreeLog}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BedArea, ALoadLyingOnTheGroundLayerWhenItLeavesStaysThere) {
    platform::Object& o = piece("Crate", R"("type": "crate_tools")");
    enter("Dump/Area", o);
    // Set after loading, so the exit finds a crate that is no longer on the carried layer and must
    // leave its layer alone; one still on the carried layer would go back to loose.
    o.setLayer(kLayerOnGround);  // it touched ground while still half in the bed
    leave("Dump/Area", o);
    EXPECT_EQ(o.layer(), kLayerOnGround);
}

TEST_F(BedArea, ACowInTheDumpTruckSaysARemark) {
    platform::Object& cow = piece("Cow", R"("type": "cow")");
    auto* cues = AudioCueController::instance.get();
    ASSERT_NE(cues, nullptr);
    EXPECT_FLOAT_EQ(cues->cueTimer(), 0);
    enter("Dump/Area", cow);
    // The remark is seen through the cue timer, which stood at 0 before the cow came in and jumps
    // once a cue plays.
    EXPECT_GT(cues->cueTimer(), 14.9f) << "a cow remark played";
}

struct ArrowCase {
    const char* name;
    float x;  // where the load is; the site is at 10
    bool disabledHighlight;
    // Two calls when a side is chosen, one (SetSkip) when load and site are level, none when the
    // arrow is left alone; without a SetIsRight call isRight stays true, the spy's starting value.
    int calls;  // SetSkip / SetIsRight calls
    bool skip, isRight;
    const char* trigger;  // fired on the arrow, or ""
};

class Arrow : public BedArea, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrow, ALoadForASitePointsTheArrowThatWay) {
    const ArrowCase& c = GetParam();
    platform::Object& o = piece("Crate", R"("type": "crate_tools")");
    o.getComponent<Collectible>()->jobSitePosition = &obj("Site");
    o.getComponent<Collectible>()->disabledHighlight = c.disabledHighlight;
    // The truck stays at x = 0 in every case and just the load moves, so the side must come from
    // the load's own position. It is set before the contact, since the arrow is decided on entry.
    o.setPosition(platform::Vec2{c.x, 0});
    enter("Dump/Area", o);
    auto& arrow = comp<ArrowSpy>("Arrow");
    auto& anim = comp<platform::Animator>("Arrow");
    EXPECT_EQ(arrow.calls, c.calls);
    EXPECT_EQ(arrow.skip, c.skip);
    EXPECT_EQ(arrow.isRight, c.isRight);
    EXPECT_EQ(anim.getBool("right"), std::string(c.trigger) == "right");
    EXPECT_EQ(anim.getBool("left"), std::string(c.trigger) == "left");
}

// With the site at 10, a load at 3 points right and one at 14 points left. At 10 the arrow is told
// to skip and no trigger fires. With disabledHighlight set the arrow is not touched, even though
// the site lies to the right.
INSTANTIATE_TEST_SUITE_P(
    Sides, Arrow,
    ::testing::Values(ArrowCase{"site_to_the_right", 3, false, 2, false, true, "right"},
                      ArrowCase{"site_to_the_left", 14, false, 2, false, false, "left"},
                      ArrowCase{"level_with_the_site", 10, false, 1, true, true, ""},
                      ArrowCase{"not_for_this_job", 3, true, 0, false, true, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// --- the garbage truck's hopper -----------------------------------------------------------------

struct Piece {
    const char* type;
    bool textDisplay;
    int gtCount;
};
struct After {
    int played;  // job lines so far
    ObjectType tracked;
    int awaited;
};
struct HopperCase {
    const char* name;
    std::vector<Piece> pieces;
    // Needs one entry for each piece, because the test indexes it with the piece's own number.
    std::vector<After> after;  // after each piece
};

class Hopper : public BedArea, public ::testing::WithParamInterface<HopperCase> {};

TEST_P(Hopper, CountsThePiecesOfTheJobsKindBeforeItSpeaks) {
    const HopperCase& c = GetParam();
    auto& hopper = comp<DumpTruckBed>("Garbage/Hopper");
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        const Piece& p = c.pieces[i];
        const std::string name = "Piece" + std::to_string(i);
        platform::Object& o =
            piece(name, std::string(R"("type": ")") + p.type + R"(", "gtTextDisplay": )" +
                            (p.textDisplay ? "true" : "false") + R"(, "gtCount": )" +
                            std::to_string(p.gtCount));
        enter("Garbage/Hopper", o);
        // The piece must be gone by the time enter returns, before another frame runs. It is
        // looked up by name, and o is not used again.
        EXPECT_EQ(find(name), nullptr) << "piece " << i << " is swallowed";
        EXPECT_EQ(played(), c.after[i].played) << "after piece " << i;
        EXPECT_EQ(hopper.toTrack, c.after[i].tracked) << "after piece " << i;
        EXPECT_EQ(hopper.gtTrackCount, c.after[i].awaited) << "after piece " << i;
        frames(1);
    }
}

constexpr auto kGarbage = ObjectType::garbage;
// The value toTrack holds until a counted kind is taken up.
constexpr auto kNone = ObjectType::nonspecific;

// In another_kind_while_counting the chair brings a count of 2 of its own, yet it plays a line at
// once and leaves the garbage count at 2; the next garbage lowers that to 1. Tracking stays with
// the kind that was counted first.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Hopper,
    ::testing::Values(
        // 3 to collect: the first starts the count silently, the next counts down to 1, and
        // from then on (and for other kinds) every piece plays a line.
        HopperCase{
            "three_of_a_kind",
            {{"garbage", true, 3}, {"garbage", true, 3}, {"garbage", true, 3}, {"couch", true, 3}},
            {{0, kGarbage, 2}, {0, kGarbage, 1}, {1, kGarbage, 1}, {2, kGarbage, 1}}},
        HopperCase{"another_kind_while_counting",
                   {{"garbage", true, 3}, {"chair", true, 2}, {"garbage", true, 3}},
                   {{0, kGarbage, 2}, {1, kGarbage, 2}, {1, kGarbage, 1}}},
        // A count of 0 starts nothing: the line plays at once.
        HopperCase{"nothing_to_count",
                   {{"chair", true, 0}, {"chair", true, 0}},
                   {{1, kNone, 0}, {2, kNone, 0}}},
        // Pieces without the job text are swallowed quietly and count for nothing.
        HopperCase{"no_job_text",
                   {{"garbage", false, 3}, {"garbage", false, 3}},
                   {{0, kNone, 0}, {0, kNone, 0}}},
        HopperCase{"a_count_of_one",
                   {{"garbage", true, 1}, {"garbage", true, 1}},
                   {{0, kGarbage, 0}, {1, kGarbage, 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BedArea, TheHopperLogsItsCountAndPuffs) {
    platform::LogCapture log;
    enter("Garbage/Hopper",
          piece("A", R"("type": "garbage", "gtTextDisplay": true, "gtCount": 3)"));
    // 3 wanted, less the one just swallowed, makes 2; the second piece brings it to 1.
    EXPECT_TRUE(log.has("Updated tracking to follow garbage starting at 2"));
    // The puff starts inactive in the scene, so the swallowing must have switched it on.
    EXPECT_TRUE(obj("Garbage/Puff").activeSelf()) << "a puff of dust";
    enter("Garbage/Hopper",
          piece("B", R"("type": "garbage", "gtTextDisplay": true, "gtCount": 3)"));
    EXPECT_TRUE(log.has("Count is now 1"));
}

TEST_F(BedArea, ACowInTheHopperIsSwallowedWithoutARemark) {
    platform::Object& cow = piece("Cow", R"("type": "cow")");
    // The same cow as in the dump truck case: what differs is the truck, whose vehicleID is
    // garbagetruck here.
    enter("Garbage/Hopper", cow);
    EXPECT_EQ(find("Cow"), nullptr);
    EXPECT_FLOAT_EQ(AudioCueController::instance.get()->cueTimer(), 0);
}

TEST_F(BedArea, WithoutItsTruckTheAreaDoesNothing) {
    // Only this link is cut, while the bed and the area stay in the scene, so it is the missing
    // truck that keeps the crate from being taken up.
    comp<DumpTruckBed>("Dump/Area").vehicle.reset();
    platform::Object& o = piece("Crate", R"("type": "crate_tools")");
    enter("Dump/Area", o);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_FALSE(o.getComponent<Collectible>()->isLoaded);
}

}  // namespace
