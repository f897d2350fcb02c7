// The fire truck on real physics: the hose's water is the engine's particle emitter, and its
// drops put fires out and wash debris away; a fire site reports its job once, whichever step
// of a frame its last fire went out in, and only to its own job while that job is pending. The
// ladder's button, its solid part's timing and the rescue of an item; the siren; the areas
// that switch the button; and the cement drum back at rest after a switch-off mid-pour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "targets/Fire.h"
#include "targets/FireSite.h"
#include "targets/Pushable.h"
#include "targets/PushableSite.h"
#include "tools/CementTruck.h"
#include "tools/FireTruck.h"
#include "tools/FireTruckLadder.h"
#include "tools/JobLevel.h"
#include "tools/Spies.h"
#include "vehicles/ActionButton.h"
#include "vehicles/SceneControllerLevel.h"
#include "vehicles/VehicleSwitch.h"

using namespace wheelwise;
using tools_test::CounterSpy;
using tools_test::JobLevel;

namespace {

// One state and no transitions: nothing in this controller uses up a trigger, so a test can read
// with getBool that "Up", "Down", "On" or "Off" was set. The ladder and the lights share it, each
// with its own pair of triggers.
const char* kTriggers =
    R"({"parameters": [{"name": "Up", "type": "trigger"}, {"name": "Down", "type": "trigger"},
    {"name": "On", "type": "trigger"}, {"name": "Off", "type": "trigger"}], "states": [{"name": "Still"}]})";
// Both transitions start from Any, so either trigger works whatever state the animator is in.
// Poor_Start is the only way into Pouring, so a test that finds the animator there knows the
// trigger was set under exactly this spelling.
const char* kPour =
    R"({"parameters": [{"name": "Poor_Start", "type": "trigger"}, {"name": "Poor_Stop", "type": "trigger"}],
  "states": [{"name": "Idle"}, {"name": "Pouring"}],
  "transitions": [{"from": "Any", "to": "Pouring", "conditions": [{"parameter": "Poor_Start"}]},
                  {"from": "Any", "to": "Idle", "conditions": [{"parameter": "Poor_Stop"}]}]})";

// A site with two fire-truck jobs (a site that reported twice would finish both); the truck
// (kinematic, still) with its hose aimed right along y = 1, its ladder and button; the fires
// of the dome 6 units ahead (the dome's own area is on a layer the water goes through); the debris
// further on, out of the water until moved there.
const char* kLevel = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera", "orthographicSize": 8}]},
  {"name": "Level", "components": [{"class": "SceneControllerLevel"}]},
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch"}]},
  {"name": "Site", "components": [{"class": "JobSite", "siteName": "museum", "missions": ["@JobA", "@JobB"]}]},
  {"name": "JobA", "components": [{"class": "SiteMission", "jobSite": "@Site", "jobVehicle": "firetruck"}]},
  {"name": "JobB", "components": [{"class": "SiteMission", "jobSite": "@Site", "jobVehicle": "firetruck"}]},
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
     {"name": "Drive", "components": [{"class": "UIRect"}, {"class": "UISlider", "minValue": -1, "maxValue": 1}]}]},
  {"name": "Button", "components": [{"class": "ActionButton", "initialState": "ft_hose", "playerVehicle": "@Truck"}]},
  {"name": "Counter", "components": [{"class": "CounterSpy"}]},
  {"name": "Truck", "tag": "Player", "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"},
     {"class": "BoxCollider2D", "isTrigger": true, "size": [4, 2], "offset": [0, 1]},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "vehicleID": "firetruck",
      "actionButton": "@Button", "vehicleControls": "@Canvas/Drive"},
     {"class": "FireTruck", "FireHose": "@Truck/Hose", "lights": "@Truck/Lights", "ladderAnim": "@Truck/Ladder",
      "ladder": "@Truck/Ladder", "sirenSFX": "@Truck/Siren"}],
   "children": [
     {"name": "Sensor", "tag": "Event", "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [4, 2], "offset": [0, 1]}]},
     {"name": "Hose", "active": false, "position": [2, 1], "components": [
        {"class": "ParticleEmitter", "rate": 120, "maxParticles": 300, "lifetimeMin": 2, "lifetimeMax": 2,
         "speedMin": 12, "speedMax": 12, "direction": 0, "gravityScale": 0, "collisions": true, "collisionLayers": [0],
         "collideWithTriggers": true}]},
     {"name": "Lights", "components": [{"class": "Animator", "controller": "Animations/Test/Triggers.json"}]},
     {"name": "Siren", "active": false},
     {"name": "Ladder", "position": [0, 30], "components": [
        {"class": "Animator", "controller": "Animations/Test/Triggers.json"},
        {"class": "Rigidbody2D", "bodyType": "Kinematic"},
        {"class": "BoxCollider2D", "isTrigger": true, "size": [4, 1]},
        {"class": "FireTruckLadder", "ladderCollider": "@Truck/Ladder/Rails", "destination": "@Truck/Ladder/Seat",
         "onRescued": [{"target": "@Counter", "call": "Count"}]}],
      "children": [
        {"name": "Rails", "components": [{"class": "BoxCollider2D", "enabled": false, "size": [4, 0.2]}]},
        {"name": "Seat", "position": [1.5, 0.3]}]}]},
  {"name": "Dome", "layer": 5, "position": [6, 1], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [6, 6]},
     {"class": "AudioSource", "clip": "Audio/Vehicles/beep.ogg", "loop": true},
     {"class": "FireSite", "fires": ["@Dome/Fire1", "@Dome/Fire2"], "connectedSite": "@Site"}],
   "children": [
     {"name": "Fire1", "scale": 0.11, "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [10, 10]}, {"class": "Fire", "fSite": "@Dome"}]},
     {"name": "Fire2", "position": [1.5, 0], "scale": 0.13, "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [10, 10]}, {"class": "Fire", "fSite": "@Dome"}]}]},
  {"name": "Debris", "position": [0, -20], "components": [
     {"class": "PushableSite", "push": ["@Debris/Heap"], "connectedSite": "@Site"}],
   "children": [
     {"name": "Heap", "components": [
        {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}, {"class": "Pushable", "pSite": "@Debris"}]}]},
  {"name": "Rescue", "tag": "Rescue", "position": [0, 10], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [8, 4]}]},
  {"name": "JobArea", "tag": "Event", "position": [0, -10], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [8, 4]}]},
  {"name": "Force", "position": [0, -30], "components": [{"class": "BoxCollider2D", "isTrigger": true, "size": [8, 4]}, {"class": "ForceLadder"}]},
  {"name": "Ball", "tag": "LadderItem", "position": [40, 30], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.3}]},
  {"name": "Kite", "tag": "LadderItem", "position": [44, 30], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.3}]},
  {"name": "Mixer", "children": [{"name": "Body", "components": [
     {"class": "Animator", "controller": "Animations/Test/Pour.json"},
     {"class": "CementTruck", "pourAnim": "@Mixer/Body"}]}]},
  {"name": "MixerButton", "components": [{"class": "ActionButton", "initialState": "cm_pour", "playerVehicle": "@Mixer/Body"}]}
)";

// Each test starts from a freshly loaded kLevel and mostly drives the components by direct calls,
// letting physics run only where overlaps, drops or time matter. The accessors look their object
// up by path on every call, so they stay right after a test loads the level again.
class Fires : public JobLevel {
protected:
    // The order matters: the two controller files must exist before load, since Animators in
    // kLevel name them, and the current vehicle is static state, so it is set anew here and not
    // left to whatever ran earlier. One frame then runs before the test body looks at anything.
    void SetUp() override {
        JobLevel::SetUp();
        VehicleSwitch::currentVehicle = VehicleType::firetruck;
        h.content().write("Animations/Test/Triggers.json", kTriggers);
        h.content().write("Animations/Test/Pour.json", kPour);
        load(kLevel);
        frames(1);
    }
    FireTruck& truck() { return comp<FireTruck>("Truck"); }
    ActionButton& button() { return comp<ActionButton>("Button"); }
    JobSite& site() { return comp<JobSite>("Site"); }
    // Counts by what is left: a finished job leaves the site's list, so two missions give 0 and
    // one gives 1. The 2 is the number of missions in kLevel and has to change with it. A mission
    // that a test erases by hand counts as done too.
    int jobsDone() { return 2 - static_cast<int>(site().missions.size()); }
    // The ladder's solid collider, disabled in kLevel. It is separate from the trigger box on the
    // ladder itself, which is what catches items.
    platform::Collider2D& rails() { return comp<platform::Collider2D>("Truck/Ladder/Rails"); }
    // Jumps there without driving; the Sensor child goes along, so two colliders enter or leave an
    // area together. The two frames let physics notice the new overlaps and deliver the enter and
    // exit calls before the caller checks their effect.
    void moveTruck(platform::Vec2 to) {
        obj("Truck").setPosition(to);
        frames(2);
    }
};

// --- fires ---------------------------------------------------------------------------------

TEST_F(Fires, TheHoseReportsTheSiteOnceWhenItsFiresGoOutInSeveralStepsOfOneFrame) {
    // Opened before the hose is, so that no message about the site can come before the count
    // begins.
    platform::LogCapture log;
    truck().ManageHose();
    ASSERT_TRUE(obj("Truck/Hose").activeSelf());
    // Water is on its way: then one long frame of several physics steps, in which drops reach
    // both fires (the nearer first), and more drops hit where they were.
    frames(20);
    ASSERT_NE(find("Dome"), nullptr) << "not yet reached";
    // Drops leave the hose at x 2 with speed 12. Fire1's box begins at 6 - 0.55 = 5.45, about 0.29
    // s away, and Fire2's at 7.5 - 0.65 = 6.85, about 0.40 s away. Fire1 needs one drop (0.11 to
    // 0.09), Fire2 two (0.13, 0.11, 0.09). At 120 drops a second many more arrive within this
    // frame, which is what could make a site report again.
    h->runFrame(0.2);
    EXPECT_EQ(find("Dome/Fire1"), nullptr);
    EXPECT_EQ(find("Dome/Fire2"), nullptr);
    EXPECT_EQ(log.count("All fires clear"), 1);
    EXPECT_EQ(jobsDone(), 1) << "one job for the site";
    // The hose is still on and a drop lives 2 s, so water keeps crossing the place where the fires
    // were during this second.
    runFor(1.0);
    EXPECT_EQ(jobsDone(), 1) << "the drops that still fly report nothing";
    EXPECT_EQ(find("Dome"), nullptr) << "the site goes";
}

TEST_F(Fires, AFireOutStaysOutAndItsSiteReportsOnce) {
    // Both references are taken before anything goes out, because find no longer returns a fire or
    // its site once it is finished, even within the same frame. No frame may run in this test: it
    // is about repeated calls inside one.
    auto& last = comp<Fire>("Dome/Fire2");
    auto& dome = comp<FireSite>("Dome");
    comp<Fire>("Dome/Fire1").onParticleCollision(obj("Truck/Hose"));  // 0.11 -> 0.09: out
    // Set straight below Fire::kOutAt, so that CheckIfDead alone puts the fire out, without a
    // drop. Fire1 is already out, which makes this the site's last fire and the one that triggers
    // the report.
    last.health = 0.05f;
    last.CheckIfDead();
    ASSERT_EQ(jobsDone(), 1);
    // Told again in the same frame (a scene event, a drop already on its way): nothing more.
    last.onParticleCollision(obj("Truck/Hose"));
    last.CheckIfDead();
    // A drop that still counted would have taken off 0.02 and left 0.03.
    EXPECT_FLOAT_EQ(last.health, 0.05f);
    dome.CheckSiteClear();
    EXPECT_EQ(jobsDone(), 1);
}

// Checks the arithmetic of a single fire, without water or a site: the fires made here have no
// fSite, and going out works without one.
TEST_F(Fires, AFireFromScaleOneGoesOutOnTheFortySixthDrop) {
    struct Case {
        float scale;
        int hitsToOut;  // 0: never
    };
    // Each drop takes 0.02. From 1, 45 drops lead to 1 - 0.9 = 0.1, but rounding leaves the float
    // slightly above the limit, so a 46th is needed. From 0.1 the first drop leads to 0.08 and
    // out. A fire of scale 0 is below the limit from the start and still must not count as out.
    for (const Case c : {Case{1, 46}, Case{0.1f, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.scale);
        platform::Object& o = h->createObject("Fire");
        o.setLocalScale({c.scale, c.scale});
        auto& fire = *o.addComponent<Fire>();
        frames(1);
        // Health is not set by the test: the fire takes it from its object's scale, which is why
        // the scale is set before the component is added.
        ASSERT_FLOAT_EQ(fire.health, c.scale);
        // The hose object only stands in as the other side of the collision. It is inactive here,
        // which does not matter as the handler is called directly.
        platform::Object& drop = obj("Truck/Hose");
        // The loop gives one drop fewer than this and the deciding one follows after it: 45 and
        // then 1 for scale 1, none and then 1 for scale 0.1. The fire that never goes out gets 60
        // in all, well past the 46 that end a full-sized one.
        const int tries = c.hitsToOut ? c.hitsToOut : 60;
        for (int i = 1; i < tries; ++i) {
            fire.onParticleCollision(drop);
            ASSERT_FALSE(fire.out()) << "out at drop " << i;
            EXPECT_FLOAT_EQ(o.localScale().y, fire.health) << "its size is its health";
        }
        if (c.hitsToOut) {
            if (c.hitsToOut > 1) {
                EXPECT_GT(fire.health, Fire::kOutAt) << "single precision keeps it just above 0.1";
            }
            fire.onParticleCollision(drop);
            EXPECT_TRUE(fire.out());
            EXPECT_TRUE(o.destroyed());
        } else {
            fire.onParticleCollision(drop);
            EXPECT_FALSE(fire.out()) << "a fire of size 0 never reacts";
            EXPECT_FLOAT_EQ(fire.health, 0);
        }
    }
}

TEST_F(Fires, AFireSiteWithoutAJobSiteGoesWithoutReporting) {
    // Cleared before any fire goes out, since the site needs the link at the moment its last fire
    // does.
    comp<FireSite>("Dome").connectedSite.reset();
    comp<Fire>("Dome/Fire1").CheckIfDead();  // 0.11: not yet
    EXPECT_NE(find("Dome/Fire1"), nullptr);
    for (const char* f : {"Dome/Fire1", "Dome/Fire2"}) {
        auto& fire = comp<Fire>(f);
        fire.health = 0.05f;
        fire.CheckIfDead();
    }
    EXPECT_EQ(find("Dome"), nullptr);
    EXPECT_EQ(jobsDone(), 0);
}

// Covers a fire site tied to one particular job through connectedJob. The other fire tests leave
// that unset, and there the site finishes a job without naming which.
TEST_F(Fires, AFireSiteFinishesOnlyItsOwnJobWhileItIsPending) {
    enum class Before { done, notActive, active };
    struct Case {
        const char* name;
        Before before;
        int jobsDone;
    };
    // Its job done already (a visit before this one): the fire still burns, but putting it out
    // finishes nothing. Its job not the active one: nothing. Its job active: that job.
    for (const Case& c :
         {Case{"done_before", Before::done, 0}, Case{"not_active", Before::notActive, 0},
          Case{"active", Before::active, 1}}) {
        SCOPED_TRACE(c.name);
        // SetUp has loaded the level once already, but every case burns down the dome and may
        // change the mission list, so each one needs its own copy.
        load(kLevel);
        frames(1);
        comp<FireSite>("Dome").connectedJob = &comp<SiteMission>("JobA");
        // JobA leaves the pending list, but its object stays, so connectedJob still points at a
        // living mission. For Before::active nothing is changed: the level as loaded is that case.
        if (c.before == Before::done) site().missions.erase(site().missions.begin());
        if (c.before == Before::notActive) site().activeMission = &comp<SiteMission>("JobB");
        // Needed because the erase above already counts: in done_before jobsDone is 1 before the
        // fires go out and 1 after, a difference of 0.
        const int before = jobsDone();
        platform::LogCapture log;
        for (const char* f : {"Dome/Fire1", "Dome/Fire2"}) {
            auto& fire = comp<Fire>(f);
            fire.health = 0.05f;
            fire.CheckIfDead();
        }
        EXPECT_EQ(jobsDone() - before, c.jobsDone);
        // The count alone could not tell JobA from JobB; this shows that the finished job is the
        // connected one.
        EXPECT_EQ(comp<SiteMission>("JobA").reported(), c.jobsDone == 1);
        EXPECT_EQ(find("Dome"), nullptr) << "the site goes either way";
        if (c.jobsDone == 0) {
            EXPECT_TRUE(log.hasContaining(platform::LogLevel::Info, "not pending"));
        }
    }
}

TEST_F(Fires, TheFireCracklesWhileTheTruckIsNear) {
    auto& sound = comp<platform::AudioSource>("Dome");
    // Starts from a place clear of the dome's area, so the sound is known to be off before the
    // truck comes in.
    moveTruck({0, 60});
    EXPECT_FALSE(sound.isPlaying());
    moveTruck({6, 0});  // its body and its sensor come in
    EXPECT_TRUE(sound.isPlaying());
    // Switching the sensor off counts as leaving the area, while the truck's own box is still
    // inside. The sound may stop only when the last of the two is gone, so a single exit must not
    // be taken for the truck driving away.
    obj("Truck/Sensor").setActive(false);  // one of them leaves
    frames(2);
    EXPECT_TRUE(sound.isPlaying()) << "still near";
    moveTruck({0, 60});
    EXPECT_FALSE(sound.isPlaying());
}

// --- debris --------------------------------------------------------------------------------------

TEST_F(Fires, TheHoseWashesTheDebrisAwayAndTheJobIsDoneOnce) {
    // The heap goes to the very spot where the dome stands. With the dome active its fires would
    // go out in the same water and finish a job as well, and the count of 1 would no longer be the
    // debris's own.
    obj("Dome").setActive(false);
    // Only the heap moves; its site stays at y -20. The heap's gravityScale is 0, so it hangs in
    // the stream until the water pushes it.
    obj("Debris/Heap").setPosition(platform::Vec2{6, 1});
    truck().ManageHose();
    frames(30);
    auto& heap = comp<Pushable>("Debris/Heap");
    EXPECT_TRUE(heap.doOnce) << "the water reached it";
    EXPECT_GT(comp<platform::Rigidbody2D>("Debris/Heap").velocity().x, 0.5f) << "pushed away";
    EXPECT_TRUE(runUntil([&] { return find("Debris") == nullptr; }, 1.2));
    EXPECT_EQ(jobsDone(), 1);
    runFor(0.5);
    EXPECT_EQ(jobsDone(), 1);
}

// --- hose, ladder, siren, areas ------------------------------------------------------------------

TEST_F(Fires, TheHoseStopsTheTruckAndSwitchesTheControlMode) {
    auto& drive = comp<platform::UISlider>("Canvas/Drive");
    auto& level = comp<SceneControllerLevel>("Level");
    for (bool on : {true, false}) {
        // Set again in each round, so the zero below comes from this press and not from the one
        // before: both switching the hose on and switching it off stop the truck.
        drive.SetValue(0.8f);
        button().PreformAction(false);
        EXPECT_FLOAT_EQ(drive.value, 0) << "the truck stops";
        EXPECT_EQ(truck().isHoseActive, on);
        EXPECT_EQ(obj("Truck/Hose").activeSelf(), on);
        EXPECT_EQ(level.currentMode, on ? ControllerMode::Hose : ControllerMode::Drive);
    }
    // On again, this time past the button, so that the truck is switched off with its hose
    // running. The control mode belongs to the level, not to the truck, and would stay at Hose if
    // the truck did not give it back on its way out.
    truck().ManageHose();
    obj("Truck").setActive(false);  // a vehicle change
    EXPECT_FALSE(truck().isHoseActive);
    EXPECT_EQ(level.currentMode, ControllerMode::Drive);
    obj("Truck").setActive(true);
    frames(1);
    EXPECT_FALSE(obj("Truck/Hose").activeSelf()) << "it comes back with the hose off";
}

TEST_F(Fires, TheLaddersSolidPartComesOneSecondAfterItRisesAndGoesWhenTheButtonLowersIt) {
    auto& anim = comp<platform::Animator>("Truck/Ladder");
    truck().ManageLadder();
    EXPECT_TRUE(truck().isLadderActive);
    EXPECT_TRUE(anim.getBool("Up"));
    // Checked at 0.9 s and again at 1.1 s, a tenth of a second on either side of the moment the
    // rails turn solid.
    runFor(0.9);
    EXPECT_FALSE(rails().enabled());
    runFor(0.2);
    EXPECT_TRUE(rails().enabled());
    truck().ManageLadder();
    EXPECT_FALSE(rails().enabled()) << "lowered by the button: off at once";
    EXPECT_TRUE(anim.getBool("Down"));
    // Raised and lowered within the second: the pending switch still comes.
    truck().ManageLadder();
    runFor(0.5);
    truck().ManageLadder();
    EXPECT_FALSE(rails().enabled());
    // 0.5 + 0.6 = 1.1 s after the raise. Lowering turned the rails off but did not cancel the
    // wait, so they come on although the ladder is down.
    runFor(0.6);
    EXPECT_TRUE(rails().enabled()) << "the raise's second is up";
    // Raised again: the wait starts from the new raise.
    rails().setEnabled(false);
    truck().ManageLadder();
    runFor(0.5);
    truck().ManageLadder();
    truck().ManageLadder();
    // Now 1.2 s after the first raise but only 0.7 s after the second. If the first wait were
    // still running, the rails would be on already; the further 0.4 s below completes the second
    // wait at 1.1 s.
    runFor(0.7);
    EXPECT_FALSE(rails().enabled());
    runFor(0.4);
    EXPECT_TRUE(rails().enabled());
}

TEST_F(Fires, AnItemTouchingTheLadderRidesOnItAndIsGoneTwoSecondsLater) {
    auto& ladder = comp<FireTruckLadder>("Truck/Ladder");
    platform::LogCapture log;
    // The ladder's trigger box spans x -2 to 2 around y 30, so the ball lands inside it, and so
    // does the kite at x -1 later on.
    obj("Ball").setPosition(platform::Vec2{1, 30});
    frames(2);
    EXPECT_EQ(ladder.carrying.get(), &obj("Ball"));
    runFor(0.15);
    EXPECT_TRUE(ladder.riding());
    EXPECT_EQ(obj("Ball").parent(), &obj("Truck/Ladder"));
    EXPECT_EQ(comp<CounterSpy>("Counter").count, 1) << "the rescue is heard";
    obj("Kite").setPosition(platform::Vec2{-1, 30});
    frames(2);
    EXPECT_EQ(ladder.carrying.get(), &obj("Ball")) << "one item at a time";
    // The ladder moves (it comes down): the item goes with it.
    obj("Truck/Ladder").setPosition(platform::Vec2{0, 26});
    frames(2);
    const platform::Vec3 seat = obj("Truck/Ladder/Seat").position();
    EXPECT_NEAR(obj("Ball").position().y, seat.y, 1e-4f);
    EXPECT_NEAR(obj("Ball").position().x, seat.x, 1e-4f);
    // A Ref turns false when its object is gone, so it can still be asked after the removal, where
    // a plain reference would dangle.
    const platform::Ref<platform::Object> ball = &obj("Ball");
    // With the 0.15 s above and a few single frames this stays just short of 2 s; the next 0.3 s
    // goes past it.
    runFor(1.7);
    EXPECT_TRUE(ball);
    runFor(0.3);
    EXPECT_FALSE(ball) << "removed 2 s after it got on";
    EXPECT_TRUE(log.has("Ladder prepare job end"));
    EXPECT_TRUE(ladder.carrying.empty());
}

TEST_F(Fires, TheAreasSwitchTheButtonBetweenHoseAndLadder) {
    moveTruck({0, 10});  // into the rescue area: its body and sensor both come in
    EXPECT_EQ(button().CurrentState(), ActionType::ft_ladder);
    truck().ManageLadder();
    // As with the fire's sound, one of two colliders leaving is not the truck leaving: the ladder
    // must not come down under a rescue.
    obj("Truck/Sensor").setActive(false);  // one of them leaves
    frames(2);
    EXPECT_TRUE(truck().isLadderActive) << "still in the rescue area";
    obj("Truck/Sensor").setActive(true);
    frames(2);
    moveTruck({0, 60});
    EXPECT_EQ(button().CurrentState(), ActionType::ft_hose) << "leaving gives the hose back";
    EXPECT_FALSE(truck().isLadderActive) << "and lowers the ladder";
    moveTruck({0, -10});  // a job area
    // The button is put on the ladder by hand, because it would otherwise show the hose already
    // and the check after leaving would prove nothing. The same is done again before the forced
    // hose below, where it is entering the area that switches it.
    button().ChangeState(ActionType::ft_ladder, false, false);
    moveTruck({0, 60});
    EXPECT_EQ(button().CurrentState(), ActionType::ft_hose) << "leaving a job area too";
    button().ChangeState(ActionType::ft_ladder, false, false);
    moveTruck({0, -30});
    EXPECT_EQ(button().CurrentState(), ActionType::ft_hose) << "the forced hose";
}

TEST_F(Fires, TheSirenTogglesItsLightsAndSound) {
    auto& lights = comp<platform::Animator>("Truck/Lights");
    truck().SirenButton();
    EXPECT_TRUE(truck().sirenEnabled);
    EXPECT_TRUE(obj("Truck/Siren").activeSelf());
    EXPECT_TRUE(lights.getBool("On"));
    truck().SirenButton();
    EXPECT_FALSE(truck().sirenEnabled);
    EXPECT_FALSE(obj("Truck/Siren").activeSelf());
    EXPECT_TRUE(lights.getBool("Off"));
}

// --- cement ----------------------------------------------------------------------------------

TEST_F(Fires, ACementTruckSwitchedOffMidPourComesBackAtRest) {
    // The mixer and its button are separate root objects, so a vehicle change has to be played by
    // switching both off and on again.
    auto& mixer = comp<CementTruck>("Mixer/Body");
    auto& anim = comp<platform::Animator>("Mixer/Body");
    auto& mixerButton = comp<ActionButton>("MixerButton");
    mixerButton.PreformAction(false);
    frames(2);
    EXPECT_TRUE(mixer.isPouring);
    EXPECT_TRUE(anim.isInState("Pouring"));
    // The button stays locked while the pour runs, so being switched off mid-pour could leave
    // three things behind: the lock, isPouring and the animator's Pouring state. Each is checked
    // after the return.
    EXPECT_TRUE(mixerButton.locked());
    // A vehicle change mid-pour: the truck and its controls go off together.
    obj("Mixer").setActive(false);
    obj("MixerButton").setActive(false);
    runFor(5);
    obj("Mixer").setActive(true);
    obj("MixerButton").setActive(true);
    frames(1);
    EXPECT_FALSE(mixer.isPouring);
    EXPECT_TRUE(anim.isInState("Idle"));
    EXPECT_FALSE(mixerButton.locked()) << "its lock ended with it";
    // Pressed once more from rest: the reset has to leave the button, the flag and the animation
    // ready for a complete new pour, without a press lost on clearing the old one.
    mixerButton.PreformAction(false);
    frames(2);
    EXPECT_TRUE(mixer.isPouring) << "the first press pours";
    EXPECT_TRUE(anim.isInState("Pouring"));
}

}  // namespace
