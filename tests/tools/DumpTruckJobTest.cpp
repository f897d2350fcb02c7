// A dump-truck delivery from start to end, as a child plays it: a finger drags the crate of
// tools into the truck's bed, the drive slider takes the truck to the job site, the action
// button tips the bed, the crate falls into the job's area, the job completes and the save
// file on disk says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Collider2D.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "progress/SaveLoad.h"
#include "tools/DumpTruckBed.h"
#include "tools/HingeController2D.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"
#include "vehicles/PhysicsManager.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// Flat dirt from -40 to 60; the truck at -10; the crate on the ground behind it; the
// observatory's site from 14 to 36 with its delivery job, whose area is a strip of ground
// at 17..25 behind where the truck stops.
const std::string kLevel = tools_test::flatDirtStart("DumpTruck") + R"(,
  {"template": "Prefabs/Vehicles/DumpTruck", "position": [-10, 1.6]},
  {"template": "Prefabs/Collectibles/CrateTools", "name": "Crate", "position": [-16, 0.6]},
  {"name": "Site", "position": [25, 3], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [22, 8]},
     {"class": "JobSite", "siteName": "observatory", "cameraFocus": "@MainCamera",
      "actionButton": "@DumpTruck/Controls/ActionButton", "missions": ["@DropJob"]}]},
  {"name": "DropJob", "position": [21, 0.45], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "enabled": false, "size": [8, 0.9]},
     {"class": "SiteMission", "jobSite": "@Site", "jobVehicle": "dumptruck", "jobObject": "crate_tools"}],
   "children": [{"name": "Mark", "position": [0, -0.45], "components": [
     {"class": "ShapeRenderer", "shape": "roundedBox", "size": [8, 0.3], "fillColor": "#ffd23f", "orderInLayer": 1}]}]}
)";

class DumpTruckJob : public JobLevel {
protected:
    platform::Object& crate() { return obj("Crate"); }
    platform::Object& bed() { return obj("Body/Bed"); }
    platform::Rigidbody2D& truck() {
        return comp<platform::Rigidbody2D>("DumpTruck/BodyPivot/Body");
    }
    platform::Vec2 crateAt() { return crate().position().xy(); }
};

TEST_F(DumpTruckJob, DragLoadDriveTipDeliverSave) {
    load(kLevel);
    runFor(2.0);  // everything settled: the truck on its springs, the crate on the ground
    shot("start");
    ASSERT_NE(find("Crate"), nullptr);
    EXPECT_FALSE(comp<Collectible>("Crate").isLoaded);

    // 1. A finger takes the crate and carries it over the bed, then lets go.
    const platform::Vec2 above = bed().transformPoint({1.25f, 2.2f});
    pressAndSlide(pixelsOf(crateAt()), pixelsOf(above), 1.0);
    runFor(1.5);  // held still: the spring brings the crate under the finger
    shot("held");
    lift(pixelsOf(above));
    runFor(2.0);
    shot("loaded");

    Collectible& c = comp<Collectible>("Crate");
    EXPECT_TRUE(c.isLoaded);
    EXPECT_EQ(crate().parent(), &bed()) << "the crate rides as a child of the bed";
    EXPECT_EQ(crate().layer(), kLayerCarried);
    auto& pm = comp<PhysicsManager>("PhysicsManager");
    auto* crateBody = crate().getComponent<platform::Rigidbody2D>();
    EXPECT_EQ(std::count_if(pm.dynamicBodies.begin(), pm.dynamicBodies.end(),
                            [crateBody](const auto& r) { return r.get() == crateBody; }),
              1);

    // 2. The drive slider, pushed halfway forward, takes the truck into the site; let go, it
    //    brakes to a stop with its back over the job's strip.
    const platform::Vec2 knob = pixelsOfControl("DumpTruck/Controls/DriveSlider/Track/Handle");
    pressAndSlide(knob, knob + platform::Vec2{110, 0}, 0.3);
    const bool arrived = runUntil([&] { return truck().position().x > 18.5f; }, 20.0);
    lift(knob + platform::Vec2{110, 0});
    ASSERT_TRUE(arrived) << "the truck only got to x " << truck().position().x;
    runUntil([&] { return truck().velocity().length() < 0.05f; }, 5.0);
    runFor(0.5);
    shot("parked");
    const float hingeX = bed().position().x;
    EXPECT_GT(hingeX, 18.0f) << "the bed's back is over the job's strip";
    EXPECT_LT(hingeX, 25.0f) << "the bed's back is over the job's strip";
    EXPECT_TRUE(c.isLoaded) << "the crate rode along";
    EXPECT_EQ(crate().parent(), &bed());
    JobSite& site = comp<JobSite>("Site");
    ASSERT_EQ(site.missions.size(), 1u) << "not delivered yet";

    // 3. The action button tips the bed; the crate slides out into the job's area.
    auto& hinge = comp<HingeController2D>("DumpTruck/BodyPivot/Body");
    tap(pixelsOfControl("DumpTruck/Controls/ActionButton"));
    EXPECT_TRUE(hinge.isOpen);
    const bool delivered = runUntil([&] { return find("Crate") == nullptr; }, 6.0);
    shot("tipped");
    EXPECT_TRUE(delivered) << "the crate ended at " << crateAt().x << ", " << crateAt().y;
    EXPECT_TRUE(site.missions.empty()) << "the job is done";
    auto* joint = bed().getComponent<platform::HingeJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_GT(joint->jointAngle(), 40.0f) << "tipped to its upper stop";

    // 4. Saved: a fresh record read back from the file holds the job.
    EXPECT_EQ(Game::current->userA.observatory.dt, 1);
    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_GE(Game::current->userA.dtLvl1, 1);
    EXPECT_GE(Game::current->userA.observatory.dt, 1);
    EXPECT_GE(Game::current->userA.lvl1Total, 1);

    // 5. The button closes the bed again.
    runFor(3.0);  // the job's ending unlocks the controls
    tap(pixelsOfControl("DumpTruck/Controls/ActionButton"));
    runFor(2.0);
    EXPECT_FALSE(hinge.isOpen);
    EXPECT_LT(joint->jointAngle(), 3.0f) << "back down on its lower stop";
}

}  // namespace
