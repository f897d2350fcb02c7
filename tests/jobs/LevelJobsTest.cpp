// Every level's jobs can be done with what the level holds, read from the game's own scenes: each
// job's vehicle is there, its area lies on the course (between the walls, over the ground, under
// the helicopter's ceiling; a truck's within its reach), and something there finishes it: a load
// of its kind for its site lying on the course, a clearing group, fire site or cement path of its
// site, or a destination for its vehicle. And each level has its 17 jobs in the columns the stars
// count, on the sites of its progress record. A change to a course (a site moved, a hill raised, a
// load left off) that strands a job fails here instead of in a child's hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "jobs/Collectible.h"
#include "jobs/DestinationJob.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "jobs/SiteProgress.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/PhysicsWorld.h"
#include "support/Headless.h"
#include "targets/BreakableParent.h"
#include "targets/CementPath.h"
#include "targets/FireSite.h"
#include "targets/PushableSite.h"
#include "targets/TreeParent.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"
#include "vehicles/TerrainInfo.h"
#include "vehicles/VehicleSwitch.h"

namespace {

using wheelwise::Collectible;
using wheelwise::JobSite;
using wheelwise::SiteMission;
using wheelwise::VehicleType;

struct LevelJobs {
    int level;
    int dt, bz, ft, he;  // the stars' columns: every other vehicle's jobs count as the fire truck's
    int ownSounds;       // jobs with a sound of their own, played as they are done
};

// The counts of the content plan; a level is checked once its scene is there.
constexpr std::array<LevelJobs, 4> kLevels{
    {{1, 4, 4, 5, 4, 0}, {2, 5, 4, 4, 4, 0}, {3, 4, 5, 4, 4, 0}, {4, 4, 4, 4, 5, 4}}};

void PrintTo(const LevelJobs& l, std::ostream* os) {
    *os << "level " << l.level;
}

std::string sceneOf(int level) {
    return "Level " + std::to_string(level);
}

bool sceneExists(int level) {
    return std::filesystem::exists(std::filesystem::path(testing_support::projectContentDir()) /
                                   "scenes" / (sceneOf(level) + ".json"));
}

class LevelJobsTest : public tools_test::JobLevel, public ::testing::WithParamInterface<LevelJobs> {
protected:
    // Every object of the scene, switched on or off (a vehicle's set is off until it is driven).
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        for (auto& o : h->objects())
            if (!o->destroyed())
                if (T* t = o->getComponent<T>()) out.push_back(t);
        return out;
    }

    // The ground's height at x: the highest ground (TerrainInfo) a ray down from high above
    // meets; nothing when there is none.
    std::optional<float> groundAt(float x) {
        auto* physics = h->module<platform::PhysicsWorld>();
        if (!physics) return std::nullopt;
        platform::QueryFilter solid;
        solid.includeTriggers = false;
        for (const auto& hit : physics->raycastAll({x, 60}, {0, -1}, 120, solid))
            if (hit.collider && hit.collider->object().getComponent<wheelwise::TerrainInfo>())
                return hit.point.y;
        return std::nullopt;
    }

    // The world box of a job's trigger area (sites are not turned or scaled).
    static platform::Bounds2D areaOf(SiteMission& m) {
        auto* box = m.object().getComponent<platform::BoxCollider2D>();
        if (!box) return {};
        const platform::Vec3 p = m.object().position();
        const platform::Vec2 c{p.x + box->offset().x, p.y + box->offset().y};
        return {c - box->size() * 0.5f, c + box->size() * 0.5f};
    }

    // Left and right of the course: its walls.
    float wallX(const char* name) {
        platform::Object* w = find(name);
        EXPECT_NE(w, nullptr) << "no " << name;
        return w ? w->position().x : 0.f;
    }

    // A thing on the course: between the walls, with ground under it not far below, not buried.
    void expectOnCourse(platform::Vec2 at, const std::string& what) {
        EXPECT_GT(at.x, left_) << what << " is left of the course";
        EXPECT_LT(at.x, right_) << what << " is right of the course";
        const auto ground = groundAt(at.x);
        ASSERT_TRUE(ground.has_value()) << what << " has no ground under it (x " << at.x << ")";
        EXPECT_GT(at.y, *ground - 0.5f) << what << " is under the ground (x " << at.x << ")";
        EXPECT_LT(at.y, *ground + 12.f) << what << " floats out of reach (x " << at.x << ")";
    }

    // How many of the groups finish this job: a group naming its job finishes that one; one
    // naming only its site finishes that site's job of the group's vehicle.
    template <class Group>
    static int clears(const std::vector<Group*>& groups, JobSite& site, SiteMission& m,
                      VehicleType by) {
        int n = 0;
        for (Group* g : groups) {
            if (SiteMission* own = g->connectedJob.get())
                n += own == &m;
            else
                n += g->connectedSite.get() == &site && m.jobVehicle == by &&
                     m.jobObject == wheelwise::ObjectType::nonspecific;
        }
        return n;
    }

    // Which vehicle's set each thing is in (things in no set are there for every vehicle).
    std::map<const platform::Object*, VehicleType> setsOf(const wheelwise::VehicleSwitch& vs) {
        std::map<const platform::Object*, VehicleType> out;
        const std::pair<const std::vector<platform::Ref<platform::Object>>*, VehicleType> lists[] =
            {{&vs.dtCollect, VehicleType::dumptruck},  {&vs.gtCollect, VehicleType::garbagetruck},
             {&vs.bdCollect, VehicleType::bulldozer},  {&vs.crCollect, VehicleType::crane},
             {&vs.ttCollect, VehicleType::towtruck},   {&vs.cmCollect, VehicleType::cementmixer},
             {&vs.heCollect, VehicleType::helicopter}, {&vs.ftCollect, VehicleType::firetruck}};
        for (const auto& [list, v] : lists)
            for (const auto& r : *list)
                if (const platform::Object* o = r.get()) out[o] = v;
        return out;
    }

    float left_ = 0, right_ = 0;
};

TEST_P(LevelJobsTest, EveryJobCanBeReachedAndFinished) {
    const LevelJobs want = GetParam();
    if (!sceneExists(want.level)) GTEST_SKIP() << sceneOf(want.level) << " is not made yet";
    loadGameScene(sceneOf(want.level));
    left_ = wallX("WallLeft");
    right_ = wallX("WallRight");
    auto* vs = h->findObjectOfType<wheelwise::VehicleSwitch>();
    ASSERT_NE(vs, nullptr);
    // The helicopter's lid over the level, if it has one.
    float ceiling = 1e6f;
    if (platform::Object* lid = find("Ceiling"))
        if (auto* edge = lid->getComponent<platform::EdgeCollider2D>();
            edge && !edge->points().empty())
            ceiling = lid->position().y + edge->points().front().y;

    const auto collectibles = all<Collectible>();
    const auto sets = setsOf(*vs);
    const auto destinations = all<wheelwise::DestinationJob>();
    std::map<int, int> columns;
    int jobs = 0;
    int ownSounds = 0;
    for (JobSite* site : all<JobSite>()) {
        SCOPED_TRACE(site->siteName);
        EXPECT_EQ(wheelwise::SiteProgress::levelOf(site->siteName), want.level)
            << "a site of the level's progress record";
        const std::size_t n = site->missions.size();
        EXPECT_GE(n, 3u) << "three to six jobs a site";
        EXPECT_LE(n, 6u) << "three to six jobs a site";
        for (const auto& ref : site->missions) {
            SiteMission* m = ref.get();
            ASSERT_NE(m, nullptr);
            SCOPED_TRACE(m->object().name());
            ++jobs;
            const VehicleType v = m->jobVehicle;
            const auto id = static_cast<std::size_t>(v);
            ++columns[v == VehicleType::dumptruck || v == VehicleType::bulldozer ||
                              v == VehicleType::helicopter
                          ? static_cast<int>(v)
                          : static_cast<int>(VehicleType::firetruck)];
            // Its vehicle is in the level.
            ASSERT_LT(id, vs->vehicleList.size());
            platform::Object* body = vs->vehicleList[id].get();
            ASSERT_NE(body, nullptr) << "the job's vehicle is not in the level";
            EXPECT_NE(body->getComponent<wheelwise::CarController2D>(), nullptr);
            // A sound of its own, where it has one, is a sound that loaded.
            if (const platform::AudioSource* sound = m->doneSound.get()) {
                ++ownSounds;
                ASSERT_NE(sound->clip, nullptr) << "its done sound did not load";
                EXPECT_GT(sound->clip->length(), 0.3f);
            }
            // Its area lies on the course.
            const platform::Bounds2D area = areaOf(*m);
            ASSERT_FALSE(area.empty()) << "the job has no area";
            const float mid = area.center().x;
            EXPECT_GT(area.min.x, left_);
            EXPECT_LT(area.max.x, right_);
            const auto ground = groundAt(mid);
            ASSERT_TRUE(ground.has_value()) << "no ground under the job's area";
            EXPECT_GT(area.max.y, *ground - 0.2f) << "the area is buried";
            if (v == VehicleType::helicopter) {
                EXPECT_LT(area.min.y, ceiling - 2.f) << "the area is over the helicopter's ceiling";
            } else {
                EXPECT_LT(area.min.y, *ground + 4.5f) << "the area hangs out of a truck's reach";
            }
            // Something finishes it: a load of its kind for its site, in its vehicle's set or
            // there for every vehicle (a thing of no particular kind only for a tow job)...
            int ways = 0;
            for (Collectible* c : collectibles) {
                const bool ladder =
                    c->object().compareTag("LadderItem") && v == VehicleType::firetruck;
                if (c->jobSitePosition.get() != &site->object() ||
                    (c->type != m->jobObject && !ladder))
                    continue;
                if (!ladder && c->type == wheelwise::ObjectType::nonspecific &&
                    v != VehicleType::towtruck)
                    continue;
                const auto set = sets.find(&c->object());
                if (set != sets.end() && set->second != v) continue;
                const platform::Vec3 p = c->object().position();
                expectOnCourse({p.x, p.y}, "load " + c->object().name());
                // An ending that shows the load (it spins away, it sails off) needs it kept: one
                // gone at delivery leaves the harbour's ending nothing to end, the child locked.
                if (m->sEvent == wheelwise::SpecialEvent::bulldozer_harbor ||
                    m->sEvent == wheelwise::SpecialEvent::helicopter_spin) {
                    EXPECT_FALSE(c->enableDieOnCollected)
                        << "load " << c->object().name() << " is gone before its ending";
                }
                ++ways;
            }
            // ... a clearing group for it (or for its site's job of that vehicle) ...
            ways += clears(all<wheelwise::FireSite>(), *site, *m, VehicleType::firetruck);
            ways += clears(all<wheelwise::PushableSite>(), *site, *m, VehicleType::firetruck);
            ways += clears(all<wheelwise::BreakableParent>(), *site, *m, VehicleType::bulldozer);
            ways += clears(all<wheelwise::TreeParent>(), *site, *m, VehicleType::bulldozer);
            ways += clears(all<wheelwise::CementPath>(), *site, *m, VehicleType::cementmixer);
            // ... or a place its vehicle drives to.
            for (auto* d : destinations)
                if (d->connectedSite.get() == site && d->vehicleNeeded == v) {
                    const platform::Vec3 p = d->object().position();
                    expectOnCourse({p.x, p.y}, "destination " + d->object().name());
                    ++ways;
                }
            EXPECT_GT(ways, 0) << "nothing in the level finishes this job";
        }
    }
    EXPECT_EQ(jobs, wheelwise::SiteProgress::kJobsPerLevel);
    EXPECT_EQ(ownSounds, want.ownSounds);
    EXPECT_EQ(columns[static_cast<int>(VehicleType::dumptruck)], want.dt);
    EXPECT_EQ(columns[static_cast<int>(VehicleType::bulldozer)], want.bz);
    EXPECT_EQ(columns[static_cast<int>(VehicleType::firetruck)], want.ft);
    EXPECT_EQ(columns[static_cast<int>(VehicleType::helicopter)], want.he);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelJobsTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelJobs>& p) {
                             return "Level" + std::to_string(p.param.level);
                         });

}  // namespace
