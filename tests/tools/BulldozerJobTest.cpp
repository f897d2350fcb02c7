// A bulldozer job from start to end, as a child plays it: the action button lowers the blade,
// the drive slider pushes the dozer against the tree, the saw cuts it after 2 s of contact,
// the tree's group reports the job, and the save file on disk says so.
#include <gtest/gtest.h>

#include <string>

#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "progress/SaveLoad.h"
#include "targets/Tree.h"
#include "tools/Bulldozer.h"
#include "tools/JobLevel.h"
#include "tools/bzSaw.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// Flat dirt; the bulldozer at -8; one tree at 4 in its own group, which tells the school's
// bulldozer job when its last tree is gone.
const std::string kLevel = tools_test::flatDirtStart("Bulldozer") + R"(,
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch"}]},
  {"template": "Prefabs/Vehicles/Bulldozer", "position": [-8, 1.6]},
  {"name": "Trees", "components": [
     {"class": "TreeParent", "trees": ["@Trees/Tree1"], "connectedSite": "@Site"}],
   "children": [{"template": "Prefabs/Targets/Tree", "name": "Tree1", "position": [4, 0],
                 "set": {"Tree": {"tParent": "@Trees", "vSwitch": "@VehicleSwitch"}}}]},
  {"name": "Site", "position": [4, 3], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [24, 8]},
     {"class": "JobSite", "siteName": "school", "cameraFocus": "@MainCamera",
      "actionButton": "@Bulldozer/Controls/ActionButton", "missions": ["@TreeJob"]}]},
  {"name": "TreeJob", "components": [
     {"class": "SiteMission", "jobSite": "@Site", "jobVehicle": "bulldozer"}]}
)";

class BulldozerJob : public JobLevel {
protected:
    Bulldozer& dozer() { return comp<Bulldozer>("Bulldozer/BodyPivot/Body"); }
    platform::Rigidbody2D& body() {
        return comp<platform::Rigidbody2D>("Bulldozer/BodyPivot/Body");
    }
    bzSaw& saw() { return comp<bzSaw>("Body/SawArea"); }
};

TEST_F(BulldozerJob, LowerTheBladeSawTheTreeJobDoneAndSaved) {
    load(kLevel);
    runFor(2.0);
    shot("start");
    ASSERT_EQ(VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    ASSERT_NE(comp<Tree>("Trees/Tree1").vSwitch.get(), nullptr);
    ASSERT_NE(comp<Tree>("Trees/Tree1").tParent.get(), nullptr);
    ASSERT_EQ(comp<Tree>("Trees/Tree1").treeLog.size(), 3u);
    ASSERT_TRUE(dozer().pushUp) << "the blade starts raised";
    EXPECT_FALSE(obj("Body/PushCollider").activeSelf());
    EXPECT_FALSE(obj("Body/SawArea").activeSelf());

    // 1. The action button lowers the blade: pushing collider and saw on, blade and saw moving.
    tap(pixelsOfControl("Bulldozer/Controls/ActionButton"));
    runFor(0.5);
    shot("lowered");
    EXPECT_FALSE(dozer().pushUp);
    EXPECT_TRUE(obj("Body/PushCollider").activeInHierarchy());
    EXPECT_TRUE(obj("Body/SawArea").activeInHierarchy());
    EXPECT_TRUE(comp<platform::Animator>("Body/Blade").isInState("Lowered"));
    EXPECT_TRUE(comp<platform::Animator>("Body/Blade/Saw").isInState("On"));

    // 2. The slider drives the dozer against the tree; the saw starts cutting at the touch and
    //    the tree comes down 2 s later, while the finger keeps pushing.
    platform::LogCapture log;
    const platform::Vec2 knob = pixelsOfControl("Bulldozer/Controls/DriveSlider/Track/Handle");
    pressAndSlide(knob, knob + platform::Vec2{60, 0}, 0.2);
    ASSERT_TRUE(runUntil([&] { return saw().isCutting; }, 10.0))
        << "the saw never reached the tree";
    const double touched = h->clock().time();
    EXPECT_TRUE(obj("Trees/Tree1/Chips").activeSelf()) << "the chips fly while it cuts";
    shot("sawing");
    const bool cut = runUntil([&] { return log.has("Cut"); }, 4.0);
    const double cutAt = h->clock().time();
    lift(knob + platform::Vec2{60, 0});
    ASSERT_TRUE(cut) << "still standing";
    EXPECT_NEAR(cutAt - touched, 2.0, 0.05) << "cut after 2 s of sawing";
    EXPECT_TRUE(log.has("Idle time over"));
    EXPECT_FLOAT_EQ(saw().cutTime, 0);
    EXPECT_FALSE(saw().isCutting);

    // 3. The tree is gone, its logs are loose, belong to the bulldozer's set, and its group
    //    has reported the job and gone.
    runFor(1.0);
    shot("cut");
    EXPECT_EQ(find("Trees/Tree1"), nullptr);
    EXPECT_EQ(find("Trees"), nullptr) << "the group goes once its last tree is cut";
    auto& vs = comp<VehicleSwitch>("VehicleSwitch");
    ASSERT_EQ(vs.bdCollect.size(), 3u);
    for (const auto& ref : vs.bdCollect) {
        platform::Object* logObj = ref.get();
        ASSERT_NE(logObj, nullptr);
        // Free, or riding in the lowered blade's scoop.
        EXPECT_TRUE(logObj->parent() == nullptr || logObj->parent() == &obj("Body/Scoop"))
            << logObj->name();
        EXPECT_EQ(logObj->layer(), kLayerTreeLog) << logObj->name();
        EXPECT_TRUE(logObj->getComponent<Collectible>()->enabled());
        EXPECT_EQ(logObj->getComponent<platform::Rigidbody2D>()->bodyType(),
                  platform::BodyType::Dynamic);
    }
    JobSite& site = comp<JobSite>("Site");
    EXPECT_TRUE(site.missions.empty()) << "the job is done";

    // 4. Saved: a fresh record read back from the file holds the job.
    EXPECT_EQ(Game::current->userA.school.bz, 1);
    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_GE(Game::current->userA.bzLvl1, 1);
    EXPECT_GE(Game::current->userA.school.bz, 1);

    // 5. The button raises the blade again once the job's ending has let go of the controls.
    runFor(4.0);
    tap(pixelsOfControl("Bulldozer/Controls/ActionButton"));
    runFor(0.5);
    EXPECT_TRUE(dozer().pushUp);
    EXPECT_FALSE(obj("Body/SawArea").activeSelf());
    EXPECT_TRUE(comp<platform::Animator>("Body/Blade").isInState("Raised"));
    for (const auto& ref : vs.bdCollect)
        if (platform::Object* logObj = ref.get()) {
            EXPECT_EQ(logObj->parent(), nullptr) << logObj->name() << ": the scoop let it go";
            EXPECT_EQ(logObj->layer(), kLayerTreeLog) << logObj->name();
        }
}

// The same bulldozer at the same school, this time with the old shed to wear down.
std::string shedLevel() {
    std::string level = kLevel;
    const std::string trees = level.substr(level.find(R"({"name": "Trees")"));
    level.erase(level.find(R"({"name": "Trees")"), trees.find(R"({"name": "Site")"));
    return level + R"(, {"template": "Prefabs/Targets/OldShed", "name": "Shed", "position": [3, 0],
                        "set": {"BreakableParent": {"connectedSite": "@Site"}}})";
}

TEST_F(BulldozerJob, TheLoweredBladeWearsTheOldShedDown) {
    load(shedLevel());
    runFor(2.0);
    shot("start");
    ASSERT_NE(find("Shed/Roof"), nullptr);
    tap(pixelsOfControl("Bulldozer/Controls/ActionButton"));
    runFor(0.5);
    ASSERT_FALSE(dozer().pushUp);
    platform::LogCapture log;
    const platform::Vec2 knob = pixelsOfControl("Bulldozer/Controls/DriveSlider/Track/Handle");
    pressAndSlide(knob, knob + platform::Vec2{60, 0}, 0.2);
    const bool wallGone = runUntil([&] { return find("Shed/WallLeft") == nullptr; }, 10.0);
    shot("first_wall");
    EXPECT_TRUE(wallGone);
    const bool cleared = runUntil([&] { return find("Shed") == nullptr; }, 20.0);
    shot("cleared");
    lift(knob + platform::Vec2{60, 0});
    ASSERT_TRUE(cleared) << "still standing: " << (find("Shed/WallRight") ? "the right wall " : "")
                         << (find("Shed/Roof") ? "the roof" : "");
    EXPECT_EQ(log.count("All clear"), 1);
    EXPECT_TRUE(comp<JobSite>("Site").missions.empty()) << "the job is done";
    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_GE(Game::current->userA.school.bz, 1);
}

}  // namespace
