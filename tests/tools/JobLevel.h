// A job site level on the whole engine (UI, physics, sound, touches, drawing) built from the
// game's own templates: the test's temporary content folder holds hard links to the game's
// prefabs, animations, vehicle sounds and project settings, and the test writes the level
// itself. Progress goes to a temporary data folder. Input goes in as a finger would: pointer
// events in screen pixels, worked out from world points through the main camera or from the
// controls' own rectangles.
//
// Set WHEELWISE_TEST_SHOTS to a folder to get screenshots of the moments the tests name.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/EngineSetup.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/UIRect.h"
#include "progress/Game.h"
#include "support/Headless.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/VehicleSwitch.h"

namespace tools_test {

// The start of a job's course: a camera that follows the vehicle of template object `vehicle`
// ("DumpTruck") and lets a finger drag things, flat dirt from -40 to 60 at y = 0, and the
// physics manager (a JSON list of objects, with no comma after the last).
inline std::string flatDirtStart(const std::string& vehicle) {
    return R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [
     {"class": "Camera", "orthographicSize": 6},
     {"class": "FollowPlayer", "player": "@)" +
           vehicle + R"(/Body/CameraFocus"},
     {"class": "DragRigidbody2D", "playerVehicle": "@)" +
           vehicle + R"(/Body"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [60, 0]]},
     {"class": "HillTerrain", "points": [[-40, 0], [60, 0]], "depth": 6, "fillColor": "#b07a4c",
      "topColor": "#6cc24a", "topThickness": 0.35},
     {"class": "TerrainInfo", "segmentType": "Dirt"}]},
  {"name": "PhysicsManager", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]})";
}

class JobLevel : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        namespace fs = std::filesystem;
        platform::DataFolder::setOverride(data_.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
        wheelwise::BackVehicle::disableTap = false;
        const fs::path game = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* part :
             {"Prefabs", "Animations", "Audio/Vehicles", "Audio/Tools", "Audio/Targets"}) {
            fs::create_directories((to / part).parent_path());
            fs::copy(game / part, to / part,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::copy_file(game / "project.json", to / "project.json",
                      fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(settings_.load(h.content().str(), error)) << error;
        wheelwise::EngineSetupOptions options;
        options.target = platform::RenderTarget::offscreen(1280, 720, error);
        ASSERT_NE(options.target, nullptr) << error;
        modules_ = wheelwise::installEngineModules(*h, settings_, std::move(options));
        ASSERT_NE(modules_.renderer, nullptr);
        modules_.renderer->setRasterizeOnDemand(true);  // pixels only for the screenshots
    }
    void TearDown() override { platform::DataFolder::setOverride(""); }

    // Loads a level made of `objects` (the inside of the scene's object list) and runs a frame.
    void load(const std::string& objects) {
        h.writeScene("Level", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(h->loadSceneNow("Level")) << h->lastError();
        frames(1);
    }

    // Loads one of the game's own scenes ("Level 1") with everything it uses from the game's
    // content folder (pictures, sounds, words), and runs a frame.
    void loadGameScene(const std::string& scene) {
        namespace fs = std::filesystem;
        const fs::path game = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* part : {"Pictures", "Audio/Level", "Audio/Level2", "Audio/Level4",
                                 "Audio/Music", "Audio/UI", "Audio/Voice", "Languages"}) {
            if (fs::exists(to / part)) continue;
            fs::create_directories((to / part).parent_path());
            fs::copy(game / part, to / part,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::create_directories(to / "scenes");
        fs::copy_file(game / "scenes" / (scene + ".json"), to / "scenes" / (scene + ".json"),
                      fs::copy_options::overwrite_existing);
        ASSERT_TRUE(h->loadSceneNow(scene)) << h->lastError();
        frames(1);
    }

    // By exact path, or by the end of a path: a vehicle puts its body under a new object at its
    // first update ("DumpTruck/BodyPivot/Body"), so "Body/Bed" finds the bed wherever it is.
    platform::Object* find(const std::string& path) {
        if (platform::Object* o = h->find(path)) return o;
        for (auto& p : h->objects()) {
            if (p->destroyed()) continue;
            const std::string full = p->path();
            if (full == path) return p.get();
            if (full.size() > path.size() &&
                full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                full[full.size() - path.size() - 1] == '/')
                return p.get();
        }
        return nullptr;
    }
    platform::Object& obj(const std::string& path) {
        platform::Object* o = find(path);
        if (!o) {
            ADD_FAILURE() << "no object " << path;
            return *fallback_;
        }
        return *o;
    }
    template <class T>
    T& comp(const std::string& path) {
        T* t = obj(path).getComponent<T>();
        if (!t) {
            ADD_FAILURE() << path << " has no such component";
            if constexpr (std::is_abstract_v<T>) {
                std::abort();  // no stand-in can be made: the failure above says why
            } else {
                spares_.push_back(
                    std::make_unique<T>());  // a stand-in, so the test can go on failing
                t = static_cast<T*>(spares_.back().get());
            }
        }
        return *t;
    }

    // --- time ----------------------------------------------------------------------------------
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h->runFrame(kFrame);
            shotIfAsked();
        }
    }
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Runs until `done` holds (true) or `seconds` of frames have passed (false).
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // --- the finger --------------------------------------------------------------------------
    // Screen pixels (top left origin) of a world point, through the main camera as drawn.
    platform::Vec2 pixelsOf(platform::Vec2 world) {
        platform::Camera* cam = platform::Camera::main(*h);
        EXPECT_NE(cam, nullptr);
        const platform::Vec2 s = cam ? cam->worldToScreen(world) : world;
        return {s.x, static_cast<float>(h->input().screenHeight()) - s.y};
    }
    // The middle of a control on the screen (top left origin).
    platform::Vec2 pixelsOfControl(const std::string& path) {
        auto& r = comp<platform::UIRect>(path);
        const platform::Vec2 c = r.screenBounds().center();
        return {c.x, static_cast<float>(h->input().screenHeight()) - c.y};
    }
    // Presses at `from` and moves to `to` over `seconds`, frame by frame, keeping the finger
    // down. Top-left pixels.
    void pressAndSlide(platform::Vec2 from, platform::Vec2 to, double seconds) {
        h->input().pushPointerDown(from);
        frames(1);
        const int n = std::max(1, static_cast<int>(seconds / kFrame));
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            h->input().pushPointerMove(from + (to - from) * t);
            frames(1);
        }
    }
    void lift(platform::Vec2 at) {
        h->input().pushPointerUp(at);
        frames(1);
    }
    void tap(platform::Vec2 at) {
        h->input().pushPointerDown(at);
        frames(6);  // a tenth of a second, as a finger taps
        lift(at);
    }

    // --- pictures ------------------------------------------------------------------------------
    // Asks for a screenshot named `name` of the next frame (only with WHEELWISE_TEST_SHOTS).
    void shot(const std::string& name) { pendingShot_ = name; }

    testing_support::TempDir data_;
    testing_support::HeadlessEngine h;
    platform::ProjectSettings settings_;
    wheelwise::EngineModules modules_;

private:
    void shotIfAsked() {
        if (pendingShot_.empty()) return;
        const char* dir = std::getenv("WHEELWISE_TEST_SHOTS");
        if (dir && *dir && modules_.renderer) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string file =
                std::string(dir) + "/" + info->name() + "-" + pendingShot_ + ".png";
            modules_.renderer->saveScreenshot(file);
        }
        pendingShot_.clear();
    }

    std::string pendingShot_;
    std::vector<std::unique_ptr<platform::Component>> spares_;
    std::unique_ptr<platform::Object> fallback_ = std::make_unique<platform::Object>(*h, "missing");
};

}  // namespace tools_test
