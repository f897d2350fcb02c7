// A small level for job-site tests: a camera with its follower, a speech box, a dump truck
// with its focus point, controls and sensor, a site with two jobs, and the job-complete
// overlay. Tests change the record and the scene before starting it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/NewTextBox.h"
#include "dialogue/NewTextBoxMessage.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/BoxCollider2D.h"
#include "platform/DataFolder.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "progress/Game.h"
#include "support/Headless.h"
#include "vehicles/VehicleSwitch.h"

namespace jobs_test {

// The site's area is 10 by 10 at the origin, job A lies at x 20 and job B at x 40, and their
// camera shots end at x 100 and 200, so a position tells which job was used. Both jobs belong to
// the dump truck, and their areas start disabled. Tests edit this text by searching for exact
// pieces and replacing a fixed number of characters, so a change of spacing, key order or wording
// here can break those edits.
inline const char* kLevel = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "components": [{"class": "FollowPlayer"}]},
  {"name": "Box", "components": [{"class": "NewTextBox"}]},
  {"name": "UI", "children": [
    {"name": "Drive", "components": [{"class": "UISlider", "minValue": -1, "maxValue": 1}]},
    {"name": "Action", "components": [{"class": "UIButton"}]},
    {"name": "PauseButton", "components": [{"class": "UIButton"}]}]},
  {"name": "Truck", "components": [
     {"class": "CarController2D", "vehicleID": "dumptruck", "vehicleControls": "@UI/Drive",
      "actionButtonControls": "@UI/Action", "vehicleDone": "@Truck/Done"}],
   "children": [
     {"name": "Focus", "tag": "Track"},
     {"name": "Sensor", "tag": "Event", "components": [{"class": "BoxCollider2D", "isTrigger": true}]},
     {"name": "Done", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_done"}]}]},
  {"name": "Other", "tag": "Event", "components": [{"class": "BoxCollider2D", "isTrigger": true}]},
  {"name": "Site", "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [10, 10]},
     {"class": "JobSite", "siteName": "observatory", "jobBubble": "@Site/Bubble",
      "iconList": ["@Site/Bubble/IconA", "@Site/Bubble/IconB"], "jobCompleteCanvas": "@Overlay",
      "cameraFocus": "@Camera", "pauseButton": "@UI/PauseButton", "missions": ["@JobA", "@JobB"],
      "siteCompleteFlag": "@Flag", "dropZoneDesign": ["@DropZone"]}],
   "children": [{"name": "Bubble", "children": [{"name": "IconA", "active": false}, {"name": "IconB", "active": false}]}]},
  {"name": "JobA", "position": [20, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "enabled": false},
     {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@Site/Bubble/IconA", "jobVehicle": "dumptruck",
      "jobObject": "crate_tools", "activeOnSetup": "@SetupA", "activeOnComplete": "@BuiltA", "cameraEndPosition": "@EndA"},
     {"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_job_a"}]},
  {"name": "JobB", "position": [40, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "enabled": false},
     {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@Site/Bubble/IconB", "jobVehicle": "dumptruck",
      "jobObject": "brick", "cameraEndPosition": "@EndB"},
     {"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_job_b"}]},
  {"name": "SetupA", "active": false},
  {"name": "BuiltA", "active": false},
  {"name": "EndA", "position": [100, 5]},
  {"name": "EndB", "position": [200, 5]},
  {"name": "Flag", "active": false},
  {"name": "DropZone"},
  {"name": "Overlay", "active": false, "components": [{"class": "SiteComplete"}]}
]})";

// Each test gets its own engine and data folder, while the current game, the vehicle in use and
// the data folder's override are static and have to be set again for each test. Progress and scene
// edits belong before load(), because the site chooses its job as it starts.
class JobSiteTest : public ::testing::Test {
protected:
    // The folder is redirected first, so that progress saved by a test goes to the temporary
    // directory. The dump truck is chosen because both jobs in kLevel ask for it.
    void SetUp() override {
        platform::DataFolder::setOverride(data_.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
    }
    // The override is static and would outlive data_, whose folder belongs to this one test.
    void TearDown() override { platform::DataFolder::setOverride(""); }

    // Loads the level; `edit` may change the scene text first.
    void load(const std::string& scene = kLevel) {
        // The text goes through a scene file and the normal loader, then one frame runs so that
        // the components have started when the test goes on. A test may call this twice to revisit
        // the level.
        h.writeScene("Level", scene);
        // A failed ASSERT leaves only this function; the calling test carries on with its next
        // line.
        ASSERT_TRUE(h->loadSceneNow("Level")) << h->lastError();
        h.frames(1);
    }
    // Finds objects by the path written in the scene, even after the game has moved them under a
    // new root.
    platform::Object& obj(const std::string& path) {
        // By path from the root, or from below a root the game added (a vehicle gets a root
        // object of its own at its first update).
        platform::Object* o = h->find(path);
        // The fallback compares the end of each full path. "Truck/Sensor" matches
        // "Root/Truck/Sensor", and the check for a slash just before the match keeps "Truck" from
        // finding "GarbageTruck". Destroyed objects may still be listed, so they are passed over.
        for (auto& p : h->objects()) {
            if (o) break;
            const std::string full = p->path();
            if (!p->destroyed() &&
                (full == path || (full.size() > path.size() &&
                                  full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                                  full[full.size() - path.size() - 1] == '/')))
                o = p.get();
        }
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    wheelwise::JobSite& site() { return *obj("Site").getComponent<wheelwise::JobSite>(); }
    wheelwise::SiteMission& jobA() { return *obj("JobA").getComponent<wheelwise::SiteMission>(); }
    wheelwise::SiteMission& jobB() { return *obj("JobB").getComponent<wheelwise::SiteMission>(); }
    // The truck's child tagged "Event". Handing it to the site's onTriggerEnter2D stands for the
    // truck driving in.
    platform::Collider2D& sensor() {
        return *obj("Truck/Sensor").getComponent<platform::Collider2D>();
    }
    // Null while the box has nothing to say, which the tests use to check for silence.
    wheelwise::NewTextBoxMessage* speaking() {
        return obj("Box").getComponent<wheelwise::NewTextBox>()->currentMessage();
    }
    // Gives an empty string when nobody speaks, so a test can compare keys without a null check.
    std::string speakingKey() {
        auto* m = speaking();
        return m ? m->enterText : "";
    }
    // Runs until `t` seconds after `start` (game time).
    void runUntil(double start, double t) {
        while (h->clock().time() < start + t - 1e-6) h->runFrame(1.0 / 60);
    }

    // Declared before the engine and therefore destroyed after it, so the folder still exists
    // while the engine shuts down.
    testing_support::TempDir data_;
    testing_support::HeadlessEngine h;
};

}  // namespace jobs_test
