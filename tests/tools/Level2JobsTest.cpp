// Every job of Level 2 can be done with what the level holds: its 17 jobs are there (5 dump
// truck, 4 bulldozer, 4 helicopter, 4 fire truck), each job's vehicle is in the level with a
// picture a child can tap to drive it, each job's area lies on the course (between the walls,
// above the kill box, below the ceiling), and every delivery has its load, in its vehicle's
// set, on the course. A later change to the course or the data that strands a job fails here;
// the star playthrough (tests/playthrough/level-2-star.json) shows them all done.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "JobLevel.h"
#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "jobs/SiteProgress.h"
#include "platform/BoxCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/VehicleSwitch.h"

namespace {

using wheelwise::VehicleType;

class Level2Jobs : public tools_test::JobLevel {};

TEST_F(Level2Jobs, EveryJobCanBeReachedAndFinishedWithTheLevelsVehicles) {
    loadGameScene("Level 2");
    const float left = obj("WallLeft").position().x, right = obj("WallRight").position().x;
    const float below = obj("KillBelow").position().y;
    float ceiling = 1e9f;
    if (auto* edge = obj("Ceiling").getComponent<platform::EdgeCollider2D>())
        for (platform::Vec2 p : edge->points()) ceiling = std::min(ceiling, p.y);
    ASSERT_LT(left, right);
    ASSERT_LT(ceiling, 1e9f) << "no ceiling";
    auto onCourse = [&](platform::Vec2 p) {
        return p.x > left && p.x < right && p.y > below && p.y < ceiling;
    };

    auto& vswitch = comp<wheelwise::VehicleSwitch>("VehicleSwitch");
    std::map<int, bool> pictures;
    for (auto* picture : h->findObjectsOfType<wheelwise::BackVehicle>(true))
        pictures[picture->id] = true;

    struct Site {
        const char* object;
        const char* name;
        int jobs;
    };
    const Site sites[] = {{"Balloonfactory", "balloonfactory", 3},
                          {"Dam", "dam", 5},
                          {"Quarry", "quarry", 5},
                          {"Sawmill", "sawmill", 4}};
    std::map<VehicleType, int> perVehicle;
    int all = 0, deliveries = 0;
    for (const Site& s : sites) {
        SCOPED_TRACE(s.object);
        auto& site = comp<wheelwise::JobSite>(s.object);
        EXPECT_EQ(site.siteName, s.name);
        EXPECT_EQ(wheelwise::SiteProgress::levelOf(site.siteName), 2)
            << "the site's name is not one of Level 2's progress records";
        EXPECT_EQ(static_cast<int>(site.missions.size()), s.jobs);
        for (const auto& ref : site.missions) {
            wheelwise::SiteMission* job = ref.get();
            ASSERT_NE(job, nullptr) << "an empty entry in the site's jobs";
            SCOPED_TRACE(job->object().name());
            ++all;
            ++perVehicle[job->jobVehicle];
            EXPECT_EQ(job->jobSite.get(), &site);
            const int id = static_cast<int>(job->jobVehicle);

            // The vehicle is in the level, and a child can tap its picture to drive it.
            ASSERT_GE(id, 0);
            ASSERT_LT(id, static_cast<int>(vswitch.vehicleList.size()));
            EXPECT_NE(vswitch.vehicleList[static_cast<std::size_t>(id)].get(), nullptr)
                << "the job's vehicle is not in the level";
            EXPECT_TRUE(pictures[id]) << "no picture to tap for the job's vehicle";

            // Its area (where the job counts) lies on the course.
            if (auto* area = job->object().getComponent<platform::BoxCollider2D>()) {
                const platform::Vec2 c = job->object().transformPoint(area->offset());
                EXPECT_TRUE(onCourse(c))
                    << "the job's area is off the course at " << c.x << ", " << c.y;
            }

            // A delivery: its loads are in its vehicle's set and lie on the course.
            auto* set = vswitch.collectSet(id);
            ASSERT_NE(set, nullptr);
            int loads = 0;
            bool levelHasKind = false;
            for (const auto& entry : *set) {
                platform::Object* o = entry.get();
                auto* c = o ? o->getComponent<wheelwise::Collectible>() : nullptr;
                if (!c || c->type != job->jobObject) continue;
                ++loads;
                EXPECT_TRUE(onCourse(o->position().xy()))
                    << o->name() << " lies off the course at " << o->position().x;
            }
            // Every collectible of this kind for this site must be in this vehicle's set (a
            // load in another vehicle's set never shows while this one is driven).
            for (auto* c : h->findObjectsOfType<wheelwise::Collectible>(true)) {
                if (c->type != job->jobObject || c->jobSitePosition.get() != &site.object())
                    continue;
                levelHasKind = true;
                bool inSet = false;
                for (const auto& entry : *set) inSet = inSet || entry.get() == &c->object();
                EXPECT_TRUE(inSet)
                    << c->object().name() << " is a load of this job outside its vehicle's set";
            }
            if (levelHasKind) {
                ++deliveries;
                EXPECT_GE(loads, 1) << "no load in the vehicle's set";
            }
        }
    }
    EXPECT_EQ(all, wheelwise::SiteProgress::kJobsPerLevel);
    // Five by bed, four by helicopter, two by blade and the ladder's tool box; the other five
    // clear a target or put out fires.
    EXPECT_EQ(deliveries, 12);
    for (VehicleType v : {VehicleType::dumptruck, VehicleType::bulldozer, VehicleType::helicopter,
                          VehicleType::firetruck})
        EXPECT_EQ(perVehicle[v], wheelwise::SiteProgress::jobsFor(2, v).value_or(-1))
            << "vehicle " << static_cast<int>(v);

    // The clearing jobs' targets stand on the course too (they come with their vehicle).
    for (const char* target : {"Boulders", "ThreePines", "GravelSpill"}) {
        platform::Object* o = find(target);
        ASSERT_NE(o, nullptr) << target;
        EXPECT_TRUE(onCourse(o->position().xy())) << target;
    }
    for (const char* fires : {"Balloonfactory/FireFires", "Sawmill/FireFires"}) {
        platform::Object* o = find(fires);
        ASSERT_NE(o, nullptr) << fires;
        EXPECT_TRUE(onCourse(o->position().xy())) << fires;
    }
}

}  // namespace
