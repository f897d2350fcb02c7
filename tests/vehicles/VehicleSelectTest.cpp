// The job board's vehicle chooser and the marker that asks for it from the scene before.
#include <optional>
#include <string>
#include <vector>

#include "jobs/LevelFixture.h"
#include "platform/Log.h"
#include "support/SavedProfile.h"
#include "vehicles/DoAllowVehicleSelect.h"
#include "vehicles/VehicleSelect.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// Moves between a level and the job board to check when the vehicle chooser opens and what a
// choice does. The DoAllowVehicleSelect marker outlives the scene that holds it, so the tests that
// need the chooser load "Level" first and "Job Board" second, and arriving at the board uses the
// marker up. A choice goes through SetVehicleAndGo and is checked both in the current Game and in
// the saved profile.
const char* kBoard = R"({"objects": [
  {"name": "Board", "components": [{"class": "SceneControllerJobBoard"}]},
  {"name": "Chooser", "components": [{"class": "Animator", "controller": "Animations/Flags.json"}]},
  {"name": "Where", "components": [{"class": "AudioSource"}]},
  {"name": "Select", "components": [{"class": "VehicleSelect", "vehicleSelectCanvas": "@Chooser", "whereVO": "@Where"}]}]})";

class SelectTest : public LevelFixture {
protected:
    // The board is written before each test body runs, so a test only has to add a "Level" scene
    // when it needs a marker.
    SelectTest() { h.writeScene("Job Board", kBoard); }
    void loadScene(const std::string& name) {
        ASSERT_TRUE(h->loadSceneNow(name)) << h->lastError();
        // The frame after the load lets the new scene's components run before anything is checked.
        h.frames(1);
    }
    int markers() {
        return static_cast<int>(h->findObjectsOfType<DoAllowVehicleSelect>(true).size());
    }
    // With no saved profile this is nullopt, which never equals a vehicle number, so a missing
    // save fails the comparison instead of passing for vehicle 0.
    std::optional<int> savedVehicle() {
        const auto saved = testing_support::savedProfile(data_.str());
        if (!saved) return std::nullopt;
        return saved->currentVehicle;
    }
};

TEST_F(SelectTest, ArrivingWithTheMarkerShowsTheChooserAndUsesTheMarkerUp) {
    h.writeScene(
        "Level",
        R"({"objects": [{"name": "Marker", "components": [{"class": "DoAllowVehicleSelect"}]}]})");
    loadScene("Level");
    EXPECT_EQ(markers(), 1);
    loadScene("Job Board");
    EXPECT_TRUE(obj("Chooser").activeSelf());
    EXPECT_EQ(markers(), 0);
    // Back on the board a second time without a new marker: straight to the sites.
    loadScene("Job Board");
    EXPECT_FALSE(obj("Chooser").activeSelf());
}

TEST_F(SelectTest, ArrivingWithoutTheMarkerGoesStraightToTheSites) {
    loadScene("Job Board");
    EXPECT_FALSE(obj("Chooser").activeSelf());
}

TEST_F(SelectTest, OnlyOneMarkerTravels) {
    h.writeScene(
        "Level",
        R"({"objects": [{"name": "Marker", "components": [{"class": "DoAllowVehicleSelect"}]}]})");
    loadScene("Level");
    loadScene("Level");  // the kept marker meets the new one
    EXPECT_EQ(markers(), 1);
    // The scene gives the marker no tag, so finding it this way shows that the tag is set at run
    // time.
    EXPECT_EQ(h->findWithTag("DoAllowVehicleSelect"), &obj("Marker"));
}

TEST_F(SelectTest, ChoosingAVehicleSavesItAndClosesTheChooserASecondLater) {
    h.writeScene(
        "Level",
        R"({"objects": [{"name": "Marker", "components": [{"class": "DoAllowVehicleSelect"}]}]})");
    loadScene("Level");
    loadScene("Job Board");
    // The scene's AudioSource names no clip, so one is supplied here for isPlaying to have
    // something to report.
    comp<platform::AudioSource>("Where").clip =
        std::make_shared<platform::AudioClip>("where", 2.0f);
    comp<VehicleSelect>("Select").SetVehicleAndGo(6);
    EXPECT_EQ(Game::current->userA.currentVehicle, 6);
    EXPECT_EQ(savedVehicle(), 6);
    EXPECT_TRUE(flag("Chooser", "Exit"));
    EXPECT_TRUE(comp<platform::AudioSource>("Where").isPlaying());
    // The two runs bracket the one-second delay: still open at 0.9 s, closed by 1.1 s.
    h.runFor(0.9);
    EXPECT_TRUE(obj("Chooser").activeSelf());
    h.runFor(0.2);
    EXPECT_FALSE(obj("Chooser").activeSelf());
}

TEST_F(SelectTest, AButtonWithANumberOutsideTheVehiclesIsIgnored) {
    loadScene("Job Board");
    Game::current->userA.currentVehicle = 2;
    platform::LogCapture log;
    comp<VehicleSelect>("Select").SetVehicleAndGo(9);
    EXPECT_EQ(Game::current->userA.currentVehicle, 2);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no vehicle 9"));
    // No save message means the number is turned down before anything is written, not just left
    // out of the profile in memory.
    EXPECT_FALSE(log.hasContaining(platform::LogLevel::Info, "Game saved to"));
}

TEST_F(SelectTest, TheChoosersAnimationSwitchesItsAnimatorOff) {
    h.writeScene(
        "Level",
        R"({"objects": [{"name": "Marker", "components": [{"class": "DoAllowVehicleSelect"}]}]})");
    loadScene("Level");
    loadScene("Job Board");
    // Called directly, in place of the animation reaching its end.
    comp<VehicleSelect>("Select").AnimationFinished();
    EXPECT_FALSE(comp<platform::Animator>("Chooser").enabled());
}

}  // namespace
