/*
 * Checks how a finished job reaches the player's saved record and how a site is rebuilt from that
 * record. In one direction AssignToSave takes a site's vehicleTotal and updates three places in
 * the profile: the site's own record, the vehicle's counter for the level and the level's total.
 * In the other, RefreshList drops the jobs whose vehicle already has a saved number and switches
 * their scene objects over. The tests build sites and jobs by hand and work on two shared globals,
 * Game::current and VehicleSwitch::currentVehicle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "jobs/SiteProgress.h"
#include "platform/Log.h"
#include "support/Headless.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;

namespace {

class Bookkeeping : public ::testing::Test {
protected:
    void SetUp() override {
        // Both are static and outlive a test, and some tests below change the vehicle, so without
        // this reset a result could depend on which test ran before.
        Game::current = std::make_shared<Game>();
        VehicleSwitch::currentVehicle = VehicleType::dumptruck;
    }
    JobSite& site(const std::string& name) {
        auto* s = h->createObject("site").addComponent<JobSite>();
        s->siteName = name;
        return *s;
    }
    // Puts the job on the site's list by hand, in its unfinished state: "built" is hidden and
    // "old" is left as created, so a test can see a restore swap the two. Without completion
    // objects both pointers stay unset.
    SiteMission& job(JobSite& s, VehicleType v, bool withCompletion = true) {
        platform::Object& o = h->createObject("job");
        auto* m = o.addComponent<SiteMission>();
        m->jobSite = &s;
        m->jobVehicle = v;
        if (withCompletion) {
            platform::Object& built = h->createObject("built");
            built.setActive(false);
            m->activeOnComplete = &built;
            platform::Object& old = h->createObject("old");
            m->deactivateOnComplete = &old;
        }
        s.missions.emplace_back(m);
        return *m;
    }
    // Goes through Game::current on each call, so it follows the loops that put in a new Game. A
    // reference kept across such a replacement would point into the old one.
    Game::Profile& p() { return Game::current->userA; }
    testing_support::HeadlessEngine h;
};

}  // namespace

TEST_F(Bookkeeping, EverySiteNameWritesItsOwnRecordAndLevel) {
    struct Row {
        const char* name;
        int level;
        // A function rather than a member pointer, because dt sits inside a differently named
        // record in each row and a C++ member pointer cannot name a field of a nested member.
        std::int32_t* (*dtField)(Game::Profile&);
    };
    const Row rows[] = {
        {"observatory", 1, [](Game::Profile& q) { return &q.observatory.dt; }},
        {"school", 1, [](Game::Profile& q) { return &q.school.dt; }},
        {"office", 1, [](Game::Profile& q) { return &q.constructionsite.dt; }},
        {"museum", 1, [](Game::Profile& q) { return &q.museum.dt; }},
        {"balloonfactory", 2, [](Game::Profile& q) { return &q.balloonfactory.dt; }},
        {"dam", 2, [](Game::Profile& q) { return &q.damconstruction.dt; }},
        {"quarry", 2, [](Game::Profile& q) { return &q.stonequarry.dt; }},
        {"sawmill", 2, [](Game::Profile& q) { return &q.sawmill.dt; }},
        {"villa", 3, [](Game::Profile& q) { return &q.countryvilla.dt; }},
        {"dig", 3, [](Game::Profile& q) { return &q.digsite.dt; }},
        {"supplyyard", 3, [](Game::Profile& q) { return &q.supplyyard.dt; }},
        {"museumconstruction", 3, [](Game::Profile& q) { return &q.museumconstruction.dt; }},
        {"cityapartment", 4, [](Game::Profile& q) { return &q.cityapartment.dt; }},
        {"harbor", 4, [](Game::Profile& q) { return &q.harborconstruction.dt; }},
        {"workingairport", 4, [](Game::Profile& q) { return &q.workingairport.dt; }},
        {"airportconstruction", 4, [](Game::Profile& q) { return &q.constructionairport.dt; }},
    };
    for (const Row& r : rows) {
        // Each row starts from an empty profile; otherwise the level counter and total would add
        // up over sites of the same level and the expected 1 would hold for the first of them
        // only.
        Game::current = std::make_shared<Game>();
        JobSite& s = site(r.name);
        s.vehicleTotal = 1;
        s.AssignToSave(VehicleType::dumptruck);
        EXPECT_EQ(*r.dtField(p()), 1) << r.name;
        EXPECT_EQ(*SiteProgress::levelCounter(p(), r.level, VehicleType::dumptruck), 1) << r.name;
        EXPECT_EQ(*SiteProgress::levelTotal(p(), r.level), 1) << r.name;
        int otherLevelsTotal = 0;
        // Summing the other three levels catches a job that is booked on its own level and on a
        // second one too.
        for (int l = 1; l <= 4; ++l)
            if (l != r.level) otherLevelsTotal += *SiteProgress::levelTotal(p(), l);
        EXPECT_EQ(otherLevelsTotal, 0) << r.name;
        EXPECT_EQ(s.GetSaveValue(VehicleType::dumptruck), 1) << r.name;
    }
    EXPECT_FALSE(SiteProgress::levelOf("Observatory")) << "names are compared exactly";
    EXPECT_FALSE(SiteProgress::levelOf("constructionsite"))
        << "the office's record name is not a site name";
}

// Five kinds share the ft field and ftLvl1, so a fire truck job and a crane job on one site cannot
// be told apart in the save.
TEST_F(Bookkeeping, EveryVehicleKindCountsInItsFieldAndCounter) {
    struct Row {
        VehicleType v;
        std::int32_t Game::ConstructionSite::*field;
        std::int32_t Game::Profile::*counter;
    };
    const Row rows[] = {
        {VehicleType::dumptruck, &Game::ConstructionSite::dt, &Game::Profile::dtLvl1},
        {VehicleType::bulldozer, &Game::ConstructionSite::bz, &Game::Profile::bzLvl1},
        {VehicleType::helicopter, &Game::ConstructionSite::h, &Game::Profile::heLvl1},
        {VehicleType::firetruck, &Game::ConstructionSite::ft, &Game::Profile::ftLvl1},
        {VehicleType::garbagetruck, &Game::ConstructionSite::ft, &Game::Profile::ftLvl1},
        {VehicleType::towtruck, &Game::ConstructionSite::ft, &Game::Profile::ftLvl1},
        {VehicleType::crane, &Game::ConstructionSite::ft, &Game::Profile::ftLvl1},
        {VehicleType::cementmixer, &Game::ConstructionSite::ft, &Game::Profile::ftLvl1},
    };
    for (const Row& r : rows) {
        Game::current = std::make_shared<Game>();
        JobSite& s = site("office");
        // With 3 here the two writes differ: the site's record takes over the total, 3, while the
        // level's counter goes up by one per call, to 1.
        s.vehicleTotal = 3;
        s.AssignToSave(r.v);
        EXPECT_EQ(p().constructionsite.*r.field, 3) << vehicleTypeName(r.v);
        EXPECT_EQ(p().*r.counter, 1) << vehicleTypeName(r.v);
        EXPECT_EQ(p().lvl1Total, 1);
    }
}

// The total wraps to 1 and not to 0: from 16 the four calls give 17, 18, 1, 2. It moves on each
// call, although the site and vehicle stay the same.
TEST_F(Bookkeeping, LevelTotalGoesSeventeenEighteenOne) {
    JobSite& s = site("school");
    p().lvl1Total = 16;
    const int expected[] = {17, 18, 1, 2};
    for (int e : expected) {
        s.vehicleTotal = 1;
        s.AssignToSave(VehicleType::bulldozer);
        EXPECT_EQ(p().lvl1Total, e);
    }
}

// The kind checked comes from VehicleSwitch::currentVehicle, not from an argument, so it has to be
// set before CheckAllComplete. For the fire truck on level 1 the number is 5: 4 is too few and 6
// is already past it.
TEST_F(Bookkeeping, AllDoneOnlyOnEquality) {
    JobSite& s = site("observatory");
    platform::LogCapture log;
    VehicleSwitch::currentVehicle = VehicleType::firetruck;
    p().ftLvl1 = 4;
    s.CheckAllComplete();
    EXPECT_FALSE(s.allDone);
    p().ftLvl1 = 5;
    s.CheckAllComplete();
    EXPECT_TRUE(s.allDone);
    EXPECT_TRUE(log.has("All fire truck jobs complete"));
    // Cleared by hand so that the next check shows whether the call sets it again, not what the
    // call before left behind.
    s.allDone = false;
    p().ftLvl1 = 6;
    s.CheckAllComplete();
    EXPECT_FALSE(s.allDone) << "a counter past its number no longer sets it";
    VehicleSwitch::currentVehicle = VehicleType::garbagetruck;  // never sets it
    // The shared counter is back at the matching 5, so the vehicle kind alone keeps allDone false
    // here.
    p().ftLvl1 = 5;
    s.CheckAllComplete();
    EXPECT_FALSE(s.allDone);

    JobSite& dam = site("dam");
    VehicleSwitch::currentVehicle = VehicleType::dumptruck;
    // The dam is a level 2 site, so its check reads dtLvl2; dtLvl1 is still 0.
    p().dtLvl2 = 5;
    dam.CheckAllComplete();
    EXPECT_TRUE(dam.allDone);
}

TEST_F(Bookkeeping, UnknownSiteRestoresAndRecordsNothing) {
    JobSite& s = site("moon");
    job(s, VehicleType::dumptruck);
    platform::LogCapture log;
    // A copy, not a reference, so the comparison below covers the whole profile and would show a
    // write to any record or counter.
    const Game::Profile before = p();
    s.RefreshList(true);
    EXPECT_EQ(s.missions.size(), 1u);
    s.vehicleTotal = 1;
    s.AssignToSave(VehicleType::dumptruck);
    EXPECT_EQ(p(), before);
    EXPECT_EQ(s.GetSaveValue(VehicleType::dumptruck), 0);
    s.CheckAllComplete();
    EXPECT_TRUE(log.has("There is an issue with the save"));
}

// The save holds a number per vehicle kind, not which job was done. A 1 for the dump truck
// therefore finishes both of its jobs, while the bulldozer, with 0 saved, keeps its own.
TEST_F(Bookkeeping, RestoreMarksEveryJobOfASavedVehicleAsDone) {
    JobSite& s = site("office");
    SiteMission& beams = job(s, VehicleType::dumptruck);
    SiteMission& push = job(s, VehicleType::bulldozer);
    SiteMission& lumber = job(s, VehicleType::dumptruck);
    p().constructionsite.dt = 1;  // only the first dump-truck job was done last time
    s.RefreshList(true);
    ASSERT_EQ(s.missions.size(), 1u);
    EXPECT_EQ(s.missions[0].get(), &push);
    // These two are no longer on the site's list, but the components live on, and their objects
    // show the finished state.
    for (SiteMission* m : {&beams, &lumber}) {
        EXPECT_TRUE(m->activeOnComplete->activeSelf());
        EXPECT_FALSE(m->deactivateOnComplete->activeSelf());
    }
    EXPECT_FALSE(push.activeOnComplete->activeSelf());
    EXPECT_EQ(s.vehicleTotal, -1)
        << "the last job examined is the second dump-truck job: 1 - 2 jobs";
}

TEST_F(Bookkeeping, AJobFinishedAfterARestoreBelowZeroStillReadsAsDone) {
    JobSite& s = site("office");
    job(s, VehicleType::bulldozer);
    job(s, VehicleType::dumptruck);
    job(s, VehicleType::dumptruck);
    job(s, VehicleType::dumptruck);
    p().constructionsite.dt = 1;  // 1 - 3 jobs: the restore leaves -2
    s.RefreshList(true);
    EXPECT_EQ(s.vehicleTotal, -2);
    ASSERT_EQ(s.missions.size(), 1u);
    VehicleSwitch::currentVehicle = VehicleType::bulldozer;
    // The order matters: the total is raised first and then saved. Plain arithmetic would give -2
    // + 1 = -1, yet the record must end up at 1 or more, or the next restore would bring the
    // finished job back.
    SiteProgress::addOne(s.vehicleTotal);  // as the finished job does
    s.AssignToSave(VehicleType::bulldozer);
    EXPECT_GE(p().constructionsite.bz, 1);
}

TEST_F(Bookkeeping, RestoreRemovesJobsWithoutCompletionObjectsAndNeverLoopsPerSavedJob) {
    JobSite& s = site("museum");
    job(s, VehicleType::helicopter, false);
    job(s, VehicleType::helicopter, false);
    SiteMission& fire = job(s, VehicleType::firetruck, false);
    // A loop running once per saved job would take two billion rounds here. The work has to follow
    // the jobs on the list, of which there are three.
    p().museum.h = 2'000'000'000;
    s.RefreshList(true);
    ASSERT_EQ(s.missions.size(), 1u);
    EXPECT_EQ(s.missions[0].get(), &fire);
    // The fire truck job is examined last and has nothing saved, so the total ends at 0 and keeps
    // nothing of the huge helicopter number.
    EXPECT_EQ(s.vehicleTotal, 0);
}

TEST_F(Bookkeeping, RestoreOfASiteWithEveryJobDone) {
    JobSite& s = site("school");
    job(s, VehicleType::dumptruck);
    job(s, VehicleType::bulldozer);
    p().school.dt = 1;
    // More saved than the site has jobs for this kind, which still counts as done.
    p().school.bz = 3;
    platform::Object& flag = h->createObject("flag");
    flag.setActive(false);
    s.siteCompleteFlag = &flag;
    const Game::Profile before = p();
    s.RefreshList(true);
    EXPECT_TRUE(s.missions.empty());
    EXPECT_TRUE(flag.activeSelf());
    // A restore only reads the profile. If it booked the jobs again, the level's counters would
    // grow with each load.
    EXPECT_EQ(p(), before);
}
