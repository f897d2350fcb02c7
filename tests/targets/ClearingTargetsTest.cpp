// The site clearing targets and their groups: obstacles worn down by contact, debris washed
// away by water, trees cut into logs; each group reports its job once, when its last target
// is gone, and goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Collision2D.h"
#include "platform/Drawable.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "targets/Breakable.h"
#include "targets/BreakableParent.h"
#include "targets/Pushable.h"
#include "targets/PushableSite.h"
#include "targets/Tree.h"
#include "targets/TreeParent.h"
#include "tools/JobLevel.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// A job site with two dump-truck jobs (a group that reported twice would finish both), a
// vehicle body tagged "Player", and a speech box.
const char* kBase = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Box", "components": [{"class": "NewTextBox"}]},
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch"}]},
  {"name": "Site", "components": [{"class": "JobSite", "siteName": "museum", "missions": ["@JobA", "@JobB"]}]},
  {"name": "JobA", "components": [{"class": "SiteMission", "jobSite": "@Site"}]},
  {"name": "JobB", "components": [{"class": "SiteMission", "jobSite": "@Site"}]},
  {"name": "Pusher", "tag": "Player", "position": [0, 30], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]},
  {"name": "Stranger", "position": [0, 40], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]},
)";

// Contacts, drops and trigger visits are handed to the targets by direct calls. Pusher at y = 30
// and Stranger at y = 40 stay out of reach of the targets, and the two bodies differ only in the
// "Player" tag, so a different result comes from the tag alone.
class Clearing : public JobLevel {
protected:
    // kBase ends in a comma, so `objects` has to begin with an object and not with a comma of its
    // own.
    void loadWith(const std::string& objects) {
        h.content().write("Animations/Test/None.json", R"({"states": [{"name": "Still"}]})");
        load(std::string(kBase) + objects);
    }
    JobSite& site() { return comp<JobSite>("Site"); }
    // Finished jobs leave the site's list, so the count is the two it started with less those
    // remaining.
    int jobsDone() { return 2 - static_cast<int>(site().missions.size()); }
    // Fills in only the collider and its body; the other contact data keeps its defaults. `who`
    // needs a collider. Each use of the result stands for exactly one physics step of contact,
    // which makes the steps countable.
    platform::Collision2D touchBy(const std::string& who) {
        platform::Collision2D c;
        c.collider = &comp<platform::Collider2D>(who);
        c.rigidbody = c.collider->attachedRigidbody();
        return c;
    }
};

// --- breakables -------------------------------------------------------------------------------

const char* kShed = R"(
  {"name": "Shed", "components": [
     {"class": "BreakableParent", "breakables": ["@Shed/Wall", "@Shed/Door"], "connectedSite": "@Site"}],
   "children": [
     {"name": "Wall", "components": [{"class": "BoxCollider2D"}, {"class": "Breakable", "breakable": "@Shed"}]},
     {"name": "Door", "position": [3, 0], "scale": [0.6, 1.0], "components": [
        {"class": "BoxCollider2D"}, {"class": "Breakable", "breakable": "@Shed"}]}]})";

// Going from 1 to 0.2 in 40 even steps takes 0.02 a step. Exact arithmetic would reach 0.2 on step
// 40, but float rounding leaves the health slightly above it, so the wall needs one step more.
// Changing the step size or the number type can move this count.
TEST_F(Clearing, ABreakableFromScaleOneGoesOnTheFortyFirstStepOfContact) {
    loadWith(kShed);
    Breakable& wall = comp<Breakable>("Shed/Wall");
    ASSERT_FLOAT_EQ(wall.health, 1);
    const platform::Collision2D push = touchBy("Pusher");
    for (int step = 1; step <= 40; ++step) {
        wall.onCollisionStay2D(push);
        ASSERT_FALSE(wall.broken()) << "gone at step " << step;
        EXPECT_FLOAT_EQ(obj("Shed/Wall").localScale().x, wall.health) << "its size is its health";
        EXPECT_FLOAT_EQ(obj("Shed/Wall").localScale().y, wall.health);
    }
    EXPECT_GT(wall.health, Breakable::kBrokenAt) << "single precision keeps it just above 0.2";
    // No frame runs between this contact and the checks: the wall breaks inside the call itself.
    wall.onCollisionStay2D(push);
    EXPECT_TRUE(wall.broken());
    EXPECT_EQ(find("Shed/Wall"), nullptr);
    EXPECT_EQ(jobsDone(), 0) << "the door still stands";
}

TEST_F(Clearing, ABreakablesHealthIsItsWidthAndOnlyTheVehicleWearsItDown) {
    loadWith(kShed);
    Breakable& door = comp<Breakable>("Shed/Door");
    // The door is scaled 0.6 by 1.0, so this shows that health is read from x and not from y.
    EXPECT_FLOAT_EQ(door.health, 0.6f);
    platform::LogCapture log;
    door.onCollisionStay2D(touchBy("Stranger"));
    EXPECT_FLOAT_EQ(door.health, 0.6f) << "a body not tagged Player does nothing";
    EXPECT_FALSE(log.has("Hit!"));
    door.onCollisionStay2D(touchBy("Pusher"));
    EXPECT_TRUE(log.has("Hit!"));
    // y began at 1.0, so the first contact pulls it down to the health, a little under 0.6,
    // instead of shrinking it in proportion.
    EXPECT_FLOAT_EQ(obj("Shed/Door").localScale().y, door.health) << "both axes follow the health";
}

// --- debris -------------------------------------------------------------------------------------

const char* kDebris = R"(
  {"name": "Pile", "position": [0, -20], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [10, 4]},
     {"class": "AudioSource", "clip": "Audio/Vehicles/beep.ogg", "loop": true},
     {"class": "PushableSite", "push": ["@Pile/Heap1", "@Pile/Heap2"], "connectedSite": "@Site"}],
   "children": [
     {"name": "Heap1", "components": [
        {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}, {"class": "Pushable", "pSite": "@Pile"}]},
     {"name": "Heap2", "position": [3, 0], "components": [
        {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}, {"class": "Pushable", "pSite": "@Pile"}]}]})";

// The second runs from the first drop and later drops do not restart it. The loop keeps three
// drops a frame coming for 0.95 s; if each one restarted the wait, the heap would still be there
// at the end.
TEST_F(Clearing, DebrisHitByManyDropsGoesOnceASecondAfterTheFirstAndIsPushedAllTheWhile) {
    loadWith(kDebris);
    Pushable& heap = comp<Pushable>("Pile/Heap1");
    auto& body = comp<platform::Rigidbody2D>("Pile/Heap1");
    // Stranger has no "Player" tag and its drops still count: unlike a breakable, debris does not
    // ask who is washing it.
    platform::Object& hose = obj("Stranger");
    const double t0 = h->clock().time();
    float lastSpeed = 0;
    // Counts frames in which the speed rose, not single drops. The heap has no gravity, and a push
    // that merely set a fixed speed would be counted once.
    int pushes = 0;
    while (h->clock().time() - t0 < 0.95) {
        for (int i = 0; i < 3; ++i) heap.onParticleCollision(hose);
        frames(1);
        const float v = body.velocity().x;
        if (v > lastSpeed) ++pushes;
        lastSpeed = v;
    }
    EXPECT_TRUE(heap.doOnce);
    EXPECT_NE(find("Pile/Heap1"), nullptr) << "still there just before the second is up";
    EXPECT_GT(pushes, 40) << "every frame of drops pushed it further to the right";
    // These frames carry the clock past the one second mark.
    frames(6);
    EXPECT_EQ(find("Pile/Heap1"), nullptr) << "gone a second after the first drop";
    // Heap1 took itself off the group's list. Heap2 is still on it, which is why no job is
    // reported yet.
    EXPECT_EQ(comp<PushableSite>("Pile").push.size(), 1u);
    EXPECT_EQ(jobsDone(), 0);
}

TEST_F(Clearing, TheDebrisPilePlaysItsSoundWhileTheVehicleIsNear) {
    loadWith(kDebris);
    auto& pile = comp<PushableSite>("Pile");
    auto& sound = comp<platform::AudioSource>("Pile");
    // The untagged body comes first, while the sound is still off, so a start caused by the wrong
    // body would be seen.
    pile.onTriggerEnter2D(comp<platform::Collider2D>("Stranger"));
    EXPECT_FALSE(sound.isPlaying());
    pile.onTriggerEnter2D(comp<platform::Collider2D>("Pusher"));
    EXPECT_TRUE(sound.isPlaying());
    // The clip loops and would not end by itself, so the silence afterwards comes from the vehicle
    // leaving.
    pile.onTriggerExit2D(comp<platform::Collider2D>("Pusher"));
    EXPECT_FALSE(sound.isPlaying());
}

// --- trees ---------------------------------------------------------------------------------------

const char* kGrove = R"(
  {"name": "Grove", "components": [
     {"class": "TreeParent", "trees": ["@Grove/Oak", "@Grove/Bare"], "connectedSite": "@Site"}],
   "children": [
     {"template": "Prefabs/Targets/Tree", "name": "Oak", "position": [0, 0],
      "set": {"Tree": {"tParent": "@Grove", "vSwitch": "@VehicleSwitch", "tapMessage": "@Grove/Oak/Hello"}},
      "children": [{"name": "Hello", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_hint_tree"}]}]},
     {"name": "Bare", "position": [6, 0], "components": [
        {"class": "BoxCollider2D"}, {"class": "Tree", "tParent": "@Grove"}]}]})";

TEST_F(Clearing, ACutTreesLogsComeFreeSmallerLiftedAndForTheBulldozer) {
    loadWith(kGrove);
    // Taken before the cut, because the tree and its treeLog cannot be looked up afterwards. The
    // plain pointers stay usable only because the logs outlive the tree.
    std::vector<platform::Object*> logs;
    for (const auto& r : comp<Tree>("Grove/Oak").treeLog) logs.push_back(r.get());
    ASSERT_EQ(logs.size(), 3u);
    std::vector<platform::Vec3> before;
    for (platform::Object* l : logs) before.push_back(l->position());
    platform::LogCapture log;
    comp<Tree>("Grove/Oak").CutTree();
    EXPECT_TRUE(log.has("Cut"));
    EXPECT_EQ(find("Grove/Oak"), nullptr);
    auto& bd = comp<VehicleSwitch>("VehicleSwitch").bdCollect;
    ASSERT_EQ(bd.size(), 3u);
    for (std::size_t i = 0; i < logs.size(); ++i) {
        platform::Object& l = *logs[i];
        SCOPED_TRACE(l.name());
        EXPECT_FALSE(l.destroyed());
        // The logs enter the bulldozer's set in the order of treeLog.
        EXPECT_EQ(bd[i].get(), &l);
        // Having no parent is what lets a log stay when the tree goes.
        EXPECT_EQ(l.parent(), nullptr);
        EXPECT_TRUE(l.getComponent<Collectible>()->enabled());
        EXPECT_TRUE(l.getComponent<platform::Collider2D>()->enabled());
        EXPECT_EQ(l.getComponent<platform::Rigidbody2D>()->bodyType(), platform::BodyType::Dynamic);
        EXPECT_EQ(l.getComponent<platform::Drawable>()->orderInLayer, 4);
        // Measured from each log's own height, so one at y = 1 ends at 3. No frame has run since
        // the cut, so the now dynamic bodies have not begun to fall and the tolerance can be
        // tight.
        EXPECT_NEAR(l.position().y, before[i].y + 2, 1e-4f);
        EXPECT_NEAR(l.rotation(), 0.9f, 1e-4f);
        // Any size from 0.6 to 0.8 passes as long as both axes agree; the 1e-5 only allows for
        // rounding.
        EXPECT_GE(l.localScale().x, 0.6f - 1e-5f);
        EXPECT_LE(l.localScale().x, 0.8f + 1e-5f);
        EXPECT_FLOAT_EQ(l.localScale().x, l.localScale().y);
    }
    EXPECT_EQ(jobsDone(), 0) << "the bare tree still stands";
}

TEST_F(Clearing, ATreeWithoutLogsStillLeavesItsGroupAndTheLastTreeReportsOnce) {
    loadWith(kGrove);
    platform::LogCapture log;
    // Bare has neither logs nor a vSwitch, so CutTree has to manage without both and still take
    // the tree off the group's list.
    comp<Tree>("Grove/Bare").CutTree();
    EXPECT_EQ(comp<TreeParent>("Grove").trees.size(), 1u);
    comp<Tree>("Grove/Oak").CutTree();
    EXPECT_EQ(jobsDone(), 1) << "one job for the whole grove";
    EXPECT_EQ(find("Grove"), nullptr);
    EXPECT_FALSE(log.has("All clear")) << "trees report without that line";
    runFor(0.5);
    EXPECT_EQ(jobsDone(), 1);
}

TEST_F(Clearing, LogsKeptOnTheTreeGoWithIt) {
    loadWith(kGrove);
    Tree& oak = comp<Tree>("Grove/Oak");
    oak.keepLogsAfter = false;
    // A Ref turns false when its object is destroyed, so it can still be asked after the cut,
    // where a plain pointer could not. It is copied here because treeLog goes with the tree.
    const platform::Ref<platform::Object> first = oak.treeLog.front();
    ASSERT_TRUE(first);
    oak.CutTree();
    // Lets the removal of the tree and its children take effect before the refs are read.
    frames(1);
    EXPECT_FALSE(first);
    // Holds both for an empty set and for one with dead refs, so users of bdCollect have to test
    // each ref before using it.
    for (const auto& r : comp<VehicleSwitch>("VehicleSwitch").bdCollect)
        EXPECT_FALSE(r) << "gone with the tree";
}

TEST_F(Clearing, ATreeTellsItsOwnSiteToo) {
    loadWith(kGrove);
    // With the group's site cleared, the one report can come only from the tree's own site. It
    // comes at that tree's cut, while Oak still stands, and not when the group ends.
    comp<TreeParent>("Grove").connectedSite.reset();
    comp<Tree>("Grove/Bare").connectedSite = &site();
    comp<Tree>("Grove/Bare").CutTree();
    EXPECT_EQ(jobsDone(), 1) << "its own site";
    comp<Tree>("Grove/Oak").CutTree();
    EXPECT_EQ(jobsDone(), 1) << "the group has no site to tell";
}

TEST_F(Clearing, TappingATreeSaysItsLine) {
    loadWith(kGrove);
    // Oak stands at the origin, so this world point, turned into pixels, lies on it. The tap takes
    // the real input path, and the check compares the message object, not its text.
    tap(pixelsOf({0, 1.5f}));
    NewTextBox& box = comp<NewTextBox>("Box");
    EXPECT_EQ(box.currentMessage(), &comp<NewTextBoxMessage>("Grove/Oak/Hello"));
}

// --- every group ------------------------------------------------------------------------------

struct GroupCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // The objects added after kBase. The text must contain "connectedSite": "@Site" spelled
    // exactly so, because two of the tests edit it.
    const char* level;
    const char* group;
    // Every target of the group, in the order they are used up; the last one is expected to set
    // off the report. It must not be empty, and a target left out would keep the group from
    // finishing.
    std::vector<const char*> targets;
    // Finishes one target within the call, with no frames needed.
    std::function<void(platform::Object&)> useUp;
    bool saysAllClear;
};

// Puts the health at 0.1, under the 0.2 limit, and lets the breakable's own check do the rest,
// which saves the 41 contacts.
void wearDown(platform::Object& o) {
    auto* b = o.getComponent<Breakable>();
    b->health = 0.1f;
    b->CheckIfDead();
}
// Goes straight to the final check, without drops or the one second wait.
void washAway(platform::Object& o) {
    o.getComponent<Pushable>()->CheckIfDead();
}
void cut(platform::Object& o) {
    o.getComponent<Tree>()->CutTree();
}

// Each TEST_P below runs once for each GroupCase, on the fixture and base level of Clearing. Three
// tests and three kinds make nine runs.
class Groups : public Clearing, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Groups, TheLastTargetReportsTheJobOnceAndTheGroupGoes) {
    const GroupCase& c = GetParam();
    loadWith(c.level);
    platform::LogCapture log;
    // Stops one short of the end: with two targets only index 0 is used up here, so the group must
    // still stand and have reported nothing.
    for (std::size_t i = 0; i + 1 < c.targets.size(); ++i) c.useUp(obj(c.targets[i]));
    EXPECT_NE(find(c.group), nullptr);
    EXPECT_EQ(jobsDone(), 0);
    c.useUp(obj(c.targets.back()));
    EXPECT_EQ(jobsDone(), 1);
    EXPECT_EQ(find(c.group), nullptr);
    EXPECT_EQ(log.count("All clear"), c.saysAllClear ? 1 : 0);
    runFor(0.5);
    EXPECT_EQ(jobsDone(), 1) << "reported once";
}

TEST_P(Groups, AGroupWithoutASiteGoesWithoutReporting) {
    const GroupCase& c = GetParam();
    std::string level = c.level;
    const std::string site = R"(, "connectedSite": "@Site")";
    // Works on a copy of the level. The leading comma goes too, so the JSON stays valid. If a
    // level spelled this differently, find would return npos and erase would throw.
    level.erase(level.find(site), site.size());
    loadWith(level);
    for (const char* t : c.targets) c.useUp(obj(t));
    EXPECT_EQ(find(c.group), nullptr);
    runFor(0.5);
    EXPECT_EQ(jobsDone(), 0);
}

TEST_P(Groups, AGroupNamingItsJobFinishesThatJobOnlyWhileItIsPending) {
    const GroupCase& c = GetParam();
    std::string level = c.level;
    const std::string own = R"("connectedSite": "@Site")";
    // Keeps the site and adds a job of the group's own. JobB is chosen because it is second in the
    // list and so not the active one at the start.
    level.replace(level.find(own), own.size(),
                  R"("connectedSite": "@Site", "connectedJob": "@JobB")");
    loadWith(level);
    ASSERT_EQ(site().activeMission.get(), &comp<SiteMission>("JobA"));
    platform::LogCapture log;
    for (const char* t : c.targets) c.useUp(obj(t));
    // The group knows its site, yet does not fall back on the active job when its own is not up.
    // It still goes, as the check on the group below shows.
    EXPECT_EQ(jobsDone(), 0) << "JobB is not the active job: the active one is not finished";
    EXPECT_FALSE(comp<SiteMission>("JobA").reported());
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Info, "not pending"));
    EXPECT_EQ(find(c.group), nullptr);

    // Starts again with new objects, since the group was used up above. site() and comp() look
    // things up on each call, so nothing from the first load is kept.
    loadWith(level);
    site().missions.erase(site().missions.begin());  // JobA done in an earlier visit
    // Erasing from the list does not choose a new job by itself; the refresh is what makes JobB
    // active, and the next line makes sure of it before the targets go.
    site().RefreshList(true);
    ASSERT_EQ(site().activeMission.get(), &comp<SiteMission>("JobB"));
    for (const char* t : c.targets) c.useUp(obj(t));
    EXPECT_TRUE(comp<SiteMission>("JobB").reported()) << "its own job, active: done";
    EXPECT_TRUE(site().missions.empty());
}

// A new kind of group needs only one more GroupCase to get all the tests above. In the grove Bare
// goes first, so the tree that ends the group is the one with logs.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Groups,
    ::testing::Values(GroupCase{"shed", kShed, "Shed", {"Shed/Wall", "Shed/Door"}, wearDown, true},
                      GroupCase{
                          "debris", kDebris, "Pile", {"Pile/Heap1", "Pile/Heap2"}, washAway, true},
                      GroupCase{"grove", kGrove, "Grove", {"Grove/Bare", "Grove/Oak"}, cut, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
