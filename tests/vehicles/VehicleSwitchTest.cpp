// Switching vehicles in a running level: the start with the saved vehicle, the swap behind the
// fade, the sets of collectibles, the job sites re-picking, the save on disk, and the requests
// that must change nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Pause.h"
#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "jobs/LevelFixture.h"
#include "jobs/SiteMission.h"
#include "platform/Log.h"
#include "platform/UISlider.h"
#include "support/SavedProfile.h"
#include "tools/Bulldozer.h"
#include "tools/FireTruck.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/SceneControllerLevel.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// Four plain vehicles (no wheels: the drive gate is off), each switched off in the scene with
// its camera focus, a companion object and its drive slider; two collectible sets; a site with
// a dump-truck job and a bulldozer job; the pause, the fade, the camera follower, a vehicle
// picture for the bulldozer.
const char* kSwitchLevel = R"(
  {"name": "Level", "components": [{"class": "SceneControllerLevel"}]},
  {"name": "Follow", "components": [{"class": "FollowPlayer"}]},
  {"name": "Pause", "components": [{"class": "Pause"}]},
  {"name": "Fade", "active": false, "components": [{"class": "Animator", "controller": "Animations/Flags.json"}]},
  {"name": "UI", "children": [
    {"name": "DriveDT", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]},
    {"name": "DriveBZ", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]},
    {"name": "DriveHE", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]},
    {"name": "VertHE", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]},
    {"name": "DriveFT", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]}]},
  {"name": "DumpTruck", "active": false, "children": [
    {"name": "Body", "position": [0, 1], "components": [
      {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]},
      {"class": "CarController2D", "Enabled": false, "vehicleID": "dumptruck", "vehicleControls": "@UI/DriveDT"}],
     "children": [{"name": "Focus", "tag": "Track"}]}]},
  {"name": "Bulldozer", "active": false, "children": [
    {"name": "Body", "position": [10, 1], "components": [
      {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]},
      {"class": "CarController2D", "Enabled": false, "vehicleID": "bulldozer", "vehicleControls": "@UI/DriveBZ"},
      {"class": "Bulldozer", "pushCollider": "@Bulldozer/Body/Blade"}],
     "children": [{"name": "Focus", "tag": "Track"}, {"name": "Blade", "active": false}]}]},
  {"name": "Helicopter", "active": false, "children": [
    {"name": "Body", "position": [20, 4], "components": [
      {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]},
      {"class": "CarController2D", "Enabled": false, "isHelicopter": true, "vehicleID": "helicopter",
       "vehicleControls": "@UI/DriveHE", "vehicleControlsVert": "@UI/VertHE"},
      {"class": "Helicopter", "hPickUp": "@Helicopter/Body/Hook"}],
     "children": [{"name": "Focus", "tag": "Track"}, {"name": "Hook", "components": [{"class": "HelicopterPickUp"}]}]}]},
  {"name": "FireTruck", "active": false, "children": [
    {"name": "Body", "position": [30, 1], "components": [
      {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]},
      {"class": "CarController2D", "Enabled": false, "vehicleID": "firetruck", "vehicleControls": "@UI/DriveFT"},
      {"class": "FireTruck", "sirenSFX": "@FireTruck/Body/Siren"}],
     "children": [{"name": "Focus", "tag": "Track"}, {"name": "Siren", "active": false}]}]},
  {"name": "DTExtra", "active": false}, {"name": "BZExtra", "active": false},
  {"name": "HEExtra", "active": false}, {"name": "FTExtra", "active": false},
  {"name": "HeliSpecial", "active": false}, {"name": "HeliArrow"},
  {"name": "CrateDT", "active": false, "position": [3, 0.5], "components": [
    {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"}, {"class": "Collectible", "type": "crate_tools"}]},
  {"name": "LogBZ", "active": false, "position": [12, 0.5], "components": [
    {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"}, {"class": "Collectible", "type": "log"}]},
  {"name": "HeLoad", "position": [60, 0.5], "components": [
    {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"}, {"class": "Collectible", "type": "clock"}]},
  {"name": "Site", "position": [100, 0], "components": [{"class": "JobSite", "siteName": "observatory",
     "missions": ["@JobDT", "@JobBZ"]}]},
  {"name": "JobDT", "position": [100, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
     {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@IconDT", "jobVehicle": "dumptruck"}]},
  {"name": "JobBZ", "position": [110, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
     {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@IconBZ", "jobVehicle": "bulldozer"}]},
  {"name": "IconDT"}, {"name": "IconBZ"},
  {"name": "Site2", "position": [200, 0], "components": [{"class": "JobSite", "siteName": "school",
     "missions": ["@JobBZ2", "@JobDT2"]}]},
  {"name": "JobBZ2", "position": [200, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
     {"class": "SiteMission", "jobSite": "@Site2", "jobObjectIcon": "@IconBZ", "jobVehicle": "bulldozer"}]},
  {"name": "JobDT2", "position": [210, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
     {"class": "SiteMission", "jobSite": "@Site2", "jobObjectIcon": "@IconDT", "jobVehicle": "dumptruck"}]},
  {"name": "Switch", "components": [{"class": "VehicleSwitch", "fp": "@Follow", "cameraTrack": "@Follow",
     "helicopterArrow": "@HeliArrow", "helicopterSpecial": "@HeliSpecial",
     "vehicleList": ["@DumpTruck/Body", null, "@Bulldozer/Body", null, null, null, "@Helicopter/Body", "@FireTruck/Body"],
     "vehicleCompleteList": ["@DTExtra", null, "@BZExtra", null, null, null, "@HEExtra", "@FTExtra"],
     "cameraFocus": ["@DumpTruck/Body/Focus", null, "@Bulldozer/Body/Focus", null, null, null,
                     "@Helicopter/Body/Focus", "@FireTruck/Body/Focus"],
     "jobSites": ["@Site", "@Site2"], "dtCollect": ["@CrateDT"], "bdCollect": [null, "@LogBZ"],
     "fadeCanvas": "@Fade", "pauseGame": "@Pause"}]},
  {"name": "Start", "components": [{"class": "SwitchOnStart", "vSwitch": "@Switch"}]},
  {"name": "PictureBZ", "position": [-4, 3], "components": [{"class": "BoxCollider2D"},
     {"class": "BackVehicle", "id": 2, "vSwitch": "@Switch"}]})";

class SwitchTest : public LevelFixture {
protected:
    // The choice must be in the profile before the load, because the scene's SwitchOnStart object
    // brings up the saved vehicle as the level starts. The tests check the result straight after
    // this call.
    void start(int savedVehicle) {
        Game::current->userA.currentVehicle = savedVehicle;
        load(kSwitchLevel);
    }
    VehicleSwitch& vswitch() { return comp<VehicleSwitch>("Switch"); }
    // Looks at the whole chain of parents, so an object that is switched on under a switched-off
    // parent counts as off. Use it for paths that stay put, and body() or part() for anything
    // inside a vehicle.
    bool on(const std::string& path) { return obj(path).activeInHierarchy(); }
    platform::UISlider& slider(const std::string& name) {
        return comp<platform::UISlider>("UI/" + name);
    }
    // Hands out the bare pointer so that a test can compare it with the very component it expects,
    // rather than with a job's name or vehicle.
    SiteMission* activeJob(const std::string& site = "Site") {
        return comp<JobSite>(site).activeMission.get();
    }
    // Reads the profile from the disk instead of Game::current, so a test sees what was really
    // written. With no readable profile it gives nullopt, which equals no vehicle number, so the
    // comparison fails cleanly.
    std::optional<int> savedVehicle() {
        const auto saved = testing_support::savedProfile(data_.str());
        if (!saved) return std::nullopt;
        return saved->currentVehicle;
    }
    // A part of a vehicle by name: the drive controller moves the body under a pivot of its
    // own at its first update, so paths change.
    platform::Object& part(const std::string& vehicle, const std::string& name) {
        // Searches the vehicle and all that hangs below it with a stack, so it does not matter at
        // which depth the pivot has put the body. The last child is looked at first, so a name
        // should occur once in a vehicle: of two equal names the one in the later branch would
        // win.
        platform::Object* found = nullptr;
        std::vector<platform::Object*> todo{&obj(vehicle)};
        while (!todo.empty() && !found) {
            platform::Object* o = todo.back();
            todo.pop_back();
            if (o->name() == name) found = o;
            for (platform::Object* c : o->children()) todo.push_back(c);
        }
        // The ASSERT macros need a function that returns void, so a missing part is recorded with
        // ADD_FAILURE and the vehicle's root stands in, which keeps the returned reference valid.
        if (!found) ADD_FAILURE() << "no " << name << " in " << vehicle;
        return found ? *found : obj(vehicle);
    }
    platform::Object& body(const std::string& vehicle) { return part(vehicle, "Body"); }
    // Goes through body() and so keeps finding the component after the body has moved under its
    // pivot.
    template <class T>
    T& bodyComp(const std::string& vehicle) {
        T* t = body(vehicle).getComponent<T>();
        if (!t) ADD_FAILURE() << vehicle << " has no such component";
        return *t;
    }
};

// A vehicle's number is its place in the scene's vehicleList. Number 2 is the third entry, the
// bulldozer's body, and the nulls in the list keep the places of vehicles this level does not
// have.
TEST_F(SwitchTest, TheLevelStartsWithTheSavedVehicle) {
    // The capture has to exist before start(), since the lines looked for below are written while
    // the level starts.
    platform::LogCapture log;
    start(2);
    EXPECT_TRUE(log.has("Change at start"));
    EXPECT_TRUE(log.has("id is 2"));
    EXPECT_TRUE(log.has("Saved vehicle id 2"));
    EXPECT_TRUE(body("Bulldozer").activeInHierarchy());
    EXPECT_FALSE(body("DumpTruck").activeInHierarchy());
    EXPECT_FALSE(body("Helicopter").activeInHierarchy());
    EXPECT_TRUE(on("BZExtra"));
    EXPECT_FALSE(on("DTExtra"));
    EXPECT_EQ(VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    EXPECT_EQ(comp<SceneControllerLevel>("Level").currentVehicle, VehicleType::bulldozer);
    // The camera follows the entry of cameraFocus with the same number as the vehicle, a child of
    // the body and not the body itself.
    EXPECT_EQ(comp<FollowPlayer>("Follow").player.get(), &part("Bulldozer", "Focus"));
    EXPECT_TRUE(bodyComp<Bulldozer>("Bulldozer").pushUp);
    // The bulldozer's set is [null, "@LogBZ"]. The log coming on shows that an empty place at the
    // front of a set does not keep the rest from being handled.
    EXPECT_TRUE(on("LogBZ"));
    EXPECT_FALSE(on("CrateDT"));
    EXPECT_FALSE(on("HeliSpecial"));
    // The site lists the dump truck's job first, so the bulldozer's job can only have been picked
    // by its vehicle and not by its place in the list.
    EXPECT_EQ(activeJob(), &comp<SiteMission>("JobBZ"));
    EXPECT_EQ(savedVehicle(), 2);
}

// Place 5 of vehicleList is null, and place 0 is the first that is filled, so the dump truck
// starts with all that belongs to it: its collectibles, its job and its number.
TEST_F(SwitchTest, ASavedVehicleTheLevelLacksStartsTheFirstOneItHas) {
    platform::LogCapture log;
    start(5);  // the cement mixer: not in this level
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no vehicle 5"));
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    EXPECT_EQ(VehicleSwitch::currentVehicle, VehicleType::dumptruck);
    EXPECT_TRUE(on("CrateDT"));
    EXPECT_EQ(activeJob(), &comp<SiteMission>("JobDT"));
    // The replacement is saved as well: the profile held 5 before the load, and the disk holds 0
    // after it.
    EXPECT_EQ(savedVehicle(), 0);
}

// HeliSpecial is switched off in the scene, so finding it on means that the start with number 6
// switched it on.
TEST_F(SwitchTest, StartingWithTheHelicopterShowsItsSpecialObject) {
    start(6);
    EXPECT_TRUE(on("HeliSpecial"));
    EXPECT_TRUE(body("Helicopter").activeInHierarchy());
}

TEST_F(SwitchTest, ATapOnAVehiclePictureSwapsBehindTheFade) {
    start(0);
    h.runFor(0.5);
    // Moves the dump truck's crate far from its place at x = 3, so that the way back at the end of
    // this test can show it returned there.
    obj("CrateDT").setPosition(platform::Vec2{-20, 5});  // carried off
    platform::Object& log = obj("LogBZ");
    platform::LogCapture lines;
    press({-4, 3});
    h.frames(1);
    release({-4, 3});
    // Times below count from the end of the tap. The swap is looked for between 1.4 s and 1.55 s
    // after it, which leaves room for the frames the tap itself took.
    const double t0 = h->clock().time();
    EXPECT_TRUE(on("Fade"));
    EXPECT_TRUE(vswitch().switching());
    // The arrow is on in the scene and goes off as soon as the switch begins, without waiting for
    // the swap.
    EXPECT_FALSE(on("HeliArrow"));
    EXPECT_EQ(h->clock().timeScale(), 1.0f);  // paused and resumed: the fade runs
    // The level controller already names the new vehicle while the old one is still on the screen:
    // the bodies, jobs and save follow only when the picture is dark. Code that runs during the
    // fade can therefore see the two disagree.
    EXPECT_EQ(comp<SceneControllerLevel>("Level").currentVehicle, VehicleType::bulldozer);
    runUntil(t0, 1.4);
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    // Site2 lists its jobs the other way round, bulldozer first, so the dump truck's job in second
    // place is again a pick by vehicle.
    EXPECT_EQ(activeJob("Site2"), &comp<SiteMission>("JobDT2"));
    EXPECT_FALSE(lines.has("Saved vehicle id 2"));
    // A step of 0.15 s after the last look. What was still the dump truck's at 1.4 s must have
    // changed over completely by now, with no frame left showing half of each.
    runUntil(t0, 1.55);
    EXPECT_FALSE(vswitch().switching());
    EXPECT_FALSE(body("DumpTruck").activeInHierarchy());
    EXPECT_FALSE(on("DTExtra"));
    EXPECT_FALSE(on("CrateDT"));
    EXPECT_TRUE(body("Bulldozer").activeInHierarchy());
    EXPECT_TRUE(on("BZExtra"));
    EXPECT_TRUE(on("LogBZ"));
    EXPECT_NEAR(log.position().x, 12, 0.05);
    EXPECT_EQ(VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    EXPECT_EQ(comp<FollowPlayer>("Follow").player.get(), &part("Bulldozer", "Focus"));
    // Both sites pick again, in opposite directions: Site moves from its first job to its second,
    // and Site2 from its second to its first. A rule that just took the next or the first entry
    // would fail on one of them.
    EXPECT_EQ(activeJob(), &comp<SiteMission>("JobBZ"));
    EXPECT_EQ(activeJob("Site2"), &comp<SiteMission>("JobBZ2"));
    // The fade's Animator gets its Out flag along with the swap, which tells it to grow light
    // again.
    EXPECT_TRUE(flag("Fade", "Out"));
    EXPECT_TRUE(lines.has("Saved vehicle id 2"));
    EXPECT_EQ(savedVehicle(), 2);

    // And back from the pause menu: the crate carried off earlier is where it started. (The
    // game's fade switches itself off once light again; this one stays until it is put away.)
    obj("Fade").setActive(false);
    h.frames(1);
    // Pausing sets the time scale to 0, and a fade that waits on game time would never end. The
    // request therefore has to resume the game itself, which the check of the scale after it
    // shows.
    comp<Pause>("Pause").PauseGame();
    EXPECT_EQ(h->clock().timeScale(), 0.0f);
    vswitch().SwitchToVehicle(0);
    EXPECT_TRUE(lines.has("Switching vehicle=0"));
    EXPECT_EQ(h->clock().timeScale(), 1.0f);
    // Long enough for the whole fade: the swap has come by 1.55 s, as seen above. The other tests
    // wait 1.6 s for the same reason.
    h.runFor(1.6);
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    EXPECT_TRUE(on("CrateDT"));
    // The crate was left at x = -20 and is back at its scene position of 3, so a collectible set
    // is put back when vehicles change, not merely switched off and on.
    EXPECT_NEAR(obj("CrateDT").position().x, 3, 0.05);
    EXPECT_FALSE(on("LogBZ"));
    EXPECT_EQ(activeJob(), &comp<SiteMission>("JobDT"));
    EXPECT_EQ(activeJob("Site2"), &comp<SiteMission>("JobDT2"));
    EXPECT_EQ(savedVehicle(), 0);
}

// The second request comes 0.5 s into the fade and the look at 1.7 s. Had it replaced the first,
// the helicopter would be out; had it started the fade afresh, the swap would be due only at about
// 2 s and the dump truck would still be there.
TEST_F(SwitchTest, ARequestDuringTheFadeChangesNothing) {
    start(0);
    vswitch().ChangeVehicle(2, true);
    h.runFor(0.5);
    vswitch().ChangeVehicle(6, true);
    EXPECT_EQ(comp<SceneControllerLevel>("Level").currentVehicle, VehicleType::bulldozer);
    h.runFor(1.2);
    EXPECT_TRUE(body("Bulldozer").activeInHierarchy());
    EXPECT_FALSE(body("Helicopter").activeInHierarchy());
    EXPECT_FALSE(on("HeliSpecial"));
    EXPECT_EQ(savedVehicle(), 2);
}

TEST_F(SwitchTest, NoSwitchWhilePausingIsForbidden) {
    start(0);
    comp<Pause>("Pause").AllowPause(false);  // a garbage can being lifted
    // A slider away from zero shows whether the refused request touched the vehicle at all. It
    // must still read 0.5 at the end, unlike in the next test, where the vehicle in use is asked
    // for and stopped.
    slider("DriveDT").SetValue(0.5f);
    // Made after start(), because the start writes a "Saved vehicle id" line of its own that would
    // spoil the check for none.
    platform::LogCapture lines;
    vswitch().ChangeVehicle(2, true);
    EXPECT_FALSE(on("Fade"));
    EXPECT_FALSE(vswitch().switching());
    // Waits well past the time of a swap, so that a switch merely put off would show up too.
    h.runFor(2);
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    EXPECT_FLOAT_EQ(slider("DriveDT").value, 0.5f);
    EXPECT_EQ(comp<SceneControllerLevel>("Level").currentVehicle, VehicleType::dumptruck);
    EXPECT_FALSE(lines.hasContaining(platform::LogLevel::Info, "Saved vehicle id"));
}

TEST_F(SwitchTest, AskingForTheVehicleInUseOnlyStopsIt) {
    start(0);
    slider("DriveDT").SetValue(0.8f);
    platform::LogCapture lines;
    vswitch().ChangeVehicle(0, true);
    // No frame has run since the request: the slider is set back to zero within the call itself.
    EXPECT_FLOAT_EQ(slider("DriveDT").value, 0);
    EXPECT_FALSE(on("Fade"));
    EXPECT_FALSE(vswitch().switching());
    h.runFor(2);
    EXPECT_FALSE(lines.hasContaining(platform::LogLevel::Info, "Saved vehicle id"));
}

TEST_F(SwitchTest, LeavingTheHelicopterDropsItsLoad) {
    start(6);
    auto& hook = *part("Helicopter", "Hook").getComponent<HelicopterPickUp>();
    // The load is put on the hook directly instead of being flown to, as only the letting go is
    // tested here.
    hook.carrying = &obj("HeLoad");
    slider("VertHE").SetValue(0.7f);
    vswitch().ChangeVehicle(0, true);
    h.runFor(1.6);
    // The hook found before the switch can still be read here, since a vehicle that is left is
    // switched off and not destroyed.
    EXPECT_EQ(hook.carrying.get(), nullptr);
    EXPECT_FLOAT_EQ(slider("VertHE").value, 0);
    EXPECT_FALSE(on("HeliSpecial"));
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
}

TEST_F(SwitchTest, LeavingTheFireTruckSwitchesItsSirenOff) {
    start(7);
    auto& truck = bodyComp<FireTruck>("FireTruck");
    truck.SirenButton();
    // Without a siren that is really on, the checks after the switch would hold for nothing.
    ASSERT_TRUE(truck.sirenEnabled);
    vswitch().ChangeVehicle(0, true);
    h.runFor(1.6);
    EXPECT_FALSE(truck.sirenEnabled);
    // Asks for the object's own switch. The truck around it is off by now, so activeInHierarchy()
    // would be false even with the siren left on.
    EXPECT_FALSE(part("FireTruck", "Siren").activeSelf());
}

// The blade is lowered before the bulldozer is left, and looked at only after a full trip to the
// dump truck and back. The flag and the blade's collider object must agree: raised means pushUp is
// true and Blade is off.
TEST_F(SwitchTest, TheBulldozerAlwaysComesWithItsBladeRaised) {
    start(2);
    auto& dozer = bodyComp<Bulldozer>("Bulldozer");
    dozer.PushUp();  // lowered
    ASSERT_FALSE(dozer.pushUp);
    vswitch().ChangeVehicle(0, true);
    h.runFor(1.6);
    vswitch().ChangeVehicle(2, true);
    h.runFor(1.6);
    EXPECT_TRUE(dozer.pushUp);
    EXPECT_FALSE(part("Bulldozer", "Blade").activeSelf());
}

TEST_F(SwitchTest, TapsAreIgnoredDuringAJobsCompletion) {
    start(0);
    // Set after start(), because starting a level clears the flag, as the next test shows. Being
    // static it is shared by all vehicle pictures.
    BackVehicle::disableTap = true;
    press({-4, 3});
    h.frames(2);
    EXPECT_FALSE(vswitch().switching());
    EXPECT_FALSE(on("Fade"));
}

TEST_F(SwitchTest, ALevelStartsWithTapsAllowedWhateverTheLastOneLeft) {
    // Set before the load on purpose: a static flag outlives the level that set it, so the new
    // level has to clear it or its pictures would stay dead.
    BackVehicle::disableTap = true;  // a level left during its job-complete sequence
    start(0);
    EXPECT_FALSE(BackVehicle::disableTap);
    press({-4, 3});
    h.frames(2);
    // The press alone has begun the switch, with no release needed.
    EXPECT_TRUE(vswitch().switching());
}

// The game's own vehicle templates, placed as docs/content.md says: the switch takes each
// vehicle's controls and screen overlays off and on with it.
class RealVehicles : public SwitchTest {
protected:
    // Runs before the test's body loads its scene, so the templates are in the content folder by
    // the time they are asked for. The fixture's host h belongs to the base class and is already
    // built here.
    RealVehicles() {
        namespace fs = std::filesystem;
        const fs::path from = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* dir : {"Prefabs/Vehicles", "Animations/Vehicles", "Audio/Vehicles"}) {
            fs::create_directories(to / dir);
            // Copying over existing files is allowed because fs::copy would otherwise throw on the
            // first file that is there already.
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
};

TEST_F(RealVehicles, TheDrivenVehicleAloneHasItsControlsOnScreen) {
    // Set by hand, since start() would load the plain test level instead of the one below.
    Game::current->userA.currentVehicle = 0;
    // Here vehicleCompleteList names the whole vehicles, so switching an entry takes the controls
    // beside the body with it. The list may be shorter than in the other level, as long as each
    // vehicle keeps its place.
    load(R"({"name": "Follow", "components": [{"class": "FollowPlayer"}]},
      {"name": "Pause", "components": [{"class": "Pause"}]},
      {"name": "Fade", "active": false},
      {"name": "DumpTruck", "template": "Prefabs/Vehicles/DumpTruck", "active": false, "position": [0, 1.6]},
      {"name": "Bulldozer", "template": "Prefabs/Vehicles/Bulldozer", "active": false, "position": [10, 1.6]},
      {"name": "Switch", "components": [{"class": "VehicleSwitch", "fp": "@Follow", "cameraTrack": "@Follow",
         "vehicleList": ["@DumpTruck/Body", null, "@Bulldozer/Body"],
         "vehicleCompleteList": ["@DumpTruck", null, "@Bulldozer"],
         "cameraFocus": ["@DumpTruck/Body/CameraFocus", null, "@Bulldozer/Body/CameraFocus"],
         "fadeCanvas": "@Fade", "pauseGame": "@Pause"}]},
      {"name": "Start", "components": [{"class": "SwitchOnStart", "vSwitch": "@Switch"}]})");
    h.runFor(0.5);
    // Controls sits beside the body and not in it, so its path holds after the body has moved
    // under the pivot.
    EXPECT_TRUE(on("DumpTruck/Controls"));
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    EXPECT_FALSE(on("Bulldozer/Controls"));
    EXPECT_EQ(VehicleSwitch::currentVehicle, VehicleType::dumptruck);
    vswitch().ChangeVehicle(2, true);
    h.runFor(1.6);
    EXPECT_FALSE(on("DumpTruck/Controls"));
    EXPECT_FALSE(body("DumpTruck").activeInHierarchy());
    EXPECT_TRUE(on("Bulldozer/Controls"));
    EXPECT_TRUE(body("Bulldozer").activeInHierarchy());
    EXPECT_EQ(VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    EXPECT_EQ(comp<FollowPlayer>("Follow").player.get(), &part("Bulldozer", "CameraFocus"));
    // And back: the dump truck's body (now under its pivot) and its controls come back together.
    vswitch().ChangeVehicle(0, true);
    h.runFor(1.6);
    EXPECT_TRUE(on("DumpTruck/Controls"));
    EXPECT_TRUE(body("DumpTruck").activeInHierarchy());
    EXPECT_FALSE(on("Bulldozer/Controls"));
}

}  // namespace
