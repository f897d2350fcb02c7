// Experiment: every driving vehicle at full speed over Level 1's course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/EngineSetup.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "support/Headless.h"
#include "vehicles/CarController2D.h"
#include "vehicles/GearSlider.h"

namespace {

struct Kind {
    const char* name;
};

class CourseRide : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path from = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* dir : {"Prefabs", "Animations", "Audio/Vehicles", "Audio/Tools"}) {
            fs::create_directories((to / dir).parent_path());
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::copy_file(from / "project.json", to / "project.json",
                      fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(settings.load(h.content().str(), error)) << error;
        wheelwise::installEngineModules(h.engine(), settings, wheelwise::EngineSetupOptions{});
    }
    nlohmann::json course(const std::string& scene) {
        std::ifstream in(testing_support::projectContentDir() + "/scenes/" + scene + ".json");
        const nlohmann::json level = nlohmann::json::parse(in);
        nlohmann::json out = nlohmann::json::array();
        for (const auto& o : level["objects"]) {
            bool keep = false;
            for (const auto& c : o.value("components", nlohmann::json::array())) {
                const std::string cls = c.value("class", "");
                if (cls == "EdgeCollider2D" || cls == "HillTerrain") keep = true;
            }
            const std::string name = o.value("name", "");
            if (name == "WallLeft" || name == "WallRight") keep = true;
            if (keep) out.push_back(o);
        }
        return out;
    }
    void load(nlohmann::json objects, const std::string& kind, float x, float y) {
        objects.push_back(nlohmann::json::parse(
            R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"class": "Camera", "orthographicSize": 7}, {"class": "FollowPlayer"}]})"));
        objects.push_back(nlohmann::json::parse(
            R"({"name": "Physics", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]})"));
        objects.push_back({{"template", "Prefabs/Vehicles/" + kind}, {"position", {x, y}}});
        h.writeScene("Ride", nlohmann::json{{"objects", objects}}.dump());
        ASSERT_TRUE(h->loadSceneNow("Ride")) << h->lastError();
    }
    void steps(int n) { h.frames(n, 0.02); }
    wheelwise::CarController2D& car() {
        return *h->findObjectOfType<wheelwise::CarController2D>(true);
    }

    testing_support::HeadlessEngine h;
    platform::ProjectSettings settings;
};

TEST_P(CourseRide, Level1) {
    const std::string kind = GetParam();
    load(course("Level 1"), kind, 6, 1.6f);
    steps(100);
    auto& c = car();
    auto& b = *c.body();
    auto& slider = *c.vehicleControls.get();
    slider.SetValue(1);
    if (auto* g = slider.object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    const bool trace = std::getenv("RIDE_TRACE") != nullptr;
    int noses = 0, flips = 0, resets = 0;
    bool nose = false, flip = false, reset = false;
    float maxTilt = 0, maxTiltX = 0, maxSpeed = 0;
    int n = 0;
    for (; n < 3000 && b.position().x < 362; ++n) {
        steps(1);
        const float tilt = platform::wrapAngle(b.rotation());
        if (std::fabs(tilt) > maxTilt) {
            maxTilt = std::fabs(tilt);
            maxTiltX = b.position().x;
        }
        maxSpeed = std::max(maxSpeed, b.velocity().length());
        const bool nz = std::fabs(tilt) > 60, fl = std::fabs(tilt) > 100;
        if (nz && !nose) ++noses;
        if (fl && !flip) ++flips;
        if (c.wasReset && !reset) ++resets;
        nose = nz;
        flip = fl;
        reset = c.wasReset;
        if (trace)
            std::printf("%s t=%.2f x=%.2f y=%.2f vx=%.2f vy=%.2f rot=%.1f w=%.1f g=%d%d\n", kind.c_str(),
                        n * 0.02, b.position().x, b.position().y, b.velocity().x, b.velocity().y,
                        tilt, b.angularVelocity(), c.FrontWheel.IsGrounded, c.BackWheel.IsGrounded);
    }
    std::printf("%-12s time %.1f s  x %.1f  maxTilt %.0f at %.1f  maxSpeed %.1f  noses %d flips %d resets %d\n",
                kind.c_str(), n * 0.02, b.position().x, maxTilt, maxTiltX, maxSpeed, noses, flips,
                resets);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CourseRide,
                         ::testing::Values("DumpTruck", "GarbageTruck", "Bulldozer", "TowTruck",
                                           "CementMixer", "FireTruck", "Crane"));

}  // namespace

namespace {
TEST_P(CourseRide, FlatStartAndBrake) {
    const std::string kind = GetParam();
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back(nlohmann::json::parse(R"({"name": "Ground", "components": [{"class": "EdgeCollider2D", "friction": 0.9,
        "points": [[-40, 0], [400, 0]]}, {"class": "TerrainInfo", "segmentType": "Asphault"}]})"));
    load(objs, kind, 0, 1.6f);
    steps(100);
    auto& c = car();
    auto& b = *c.body();
    auto& slider = *c.vehicleControls.get();
    slider.SetValue(1);
    if (auto* g = slider.object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    float upTilt = 0, downTilt = 0;
    for (int n = 0; n < 200; ++n) {
        steps(1);
        upTilt = std::max(upTilt, platform::wrapAngle(b.rotation()));
    }
    const float v = b.velocity().x;
    slider.SetValue(0.5f);
    if (auto* g = slider.object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    float stopDist = b.position().x;
    for (int n = 0; n < 200; ++n) {
        steps(1);
        downTilt = std::min(downTilt, platform::wrapAngle(b.rotation()));
    }
    std::printf("%-12s start tilt %.1f   speed %.1f  brake tilt %.1f  stop in %.1f\n", kind.c_str(),
                upTilt, v, downTilt, b.position().x - stopDist);
}
}  // namespace

namespace {
TEST_P(CourseRide, Steep) {
    const std::string kind = GetParam();
    const char* a1 = std::getenv("A1");
    const char* a2 = std::getenv("A2");
    const char* w1 = std::getenv("W1");
    const char* w2 = std::getenv("W2");
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back(nlohmann::json::parse(R"({"name": "Flat", "components": [{"class": "EdgeCollider2D", "friction": 0.9,
        "points": [[-40, 0], [0, 0]]}, {"class": "TerrainInfo", "segmentType": "Asphault"}]})"));
    nlohmann::json hills = nlohmann::json::parse(R"({"name": "Hills", "position": [0, 0], "components": [
        {"class": "EdgeCollider2D", "friction": 0.9},
        {"class": "HillTerrain", "length": 200, "step": 0.5, "waves": []},
        {"class": "TerrainInfo", "segmentType": "Dirt"}]})");
    hills["components"][1]["waves"].push_back({{"amplitude", a1 ? std::atof(a1) : 1.8}, {"wavelength", w1 ? std::atof(w1) : 18}});
    hills["components"][1]["waves"].push_back({{"amplitude", a2 ? std::atof(a2) : 0.5}, {"wavelength", w2 ? std::atof(w2) : 9}});
    objs.push_back(hills);
    load(objs, kind, -20, 1.6f);
    steps(100);
    auto& c = car();
    auto& b = *c.body();
    auto& slider = *c.vehicleControls.get();
    slider.SetValue(1);
    if (auto* g = slider.object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    int noses = 0, flips = 0, resets = 0;
    bool nose = false, flip = false, reset = false;
    float maxTilt = 0, maxTiltX = 0;
    const bool trace = std::getenv("RIDE_TRACE") != nullptr;
    int n = 0;
    for (; n < 3000 && b.position().x < 195; ++n) {
        steps(1);
        const float tilt = platform::wrapAngle(b.rotation());
        if (std::fabs(tilt) > maxTilt) { maxTilt = std::fabs(tilt); maxTiltX = b.position().x; }
        const bool nz = std::fabs(tilt) > 60, fl = std::fabs(tilt) > 100;
        if (nz && !nose) ++noses;
        if (fl && !flip) ++flips;
        if (c.wasReset && !reset) ++resets;
        nose = nz; flip = fl; reset = c.wasReset;
        if (trace)
            std::printf("%s t=%.2f x=%.2f y=%.2f vx=%.2f vy=%.2f rot=%.1f w=%.1f g=%d%d\n", kind.c_str(),
                        n * 0.02, b.position().x, b.position().y, b.velocity().x, b.velocity().y,
                        tilt, b.angularVelocity(), c.FrontWheel.IsGrounded, c.BackWheel.IsGrounded);
    }
    std::printf("%-12s steep time %.1f s  x %.1f  maxTilt %.0f at %.1f  noses %d flips %d resets %d\n",
                kind.c_str(), n * 0.02, b.position().x, maxTilt, maxTiltX, noses, flips, resets);
}
}  // namespace
