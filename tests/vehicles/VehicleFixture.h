// A headless engine with the whole module set (UI, physics, sound, touches) over a temporary
// content folder that holds copies of the game's vehicle templates, their animations and
// sounds and the project's physics layers, so tests drive the real vehicles on real physics.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/EngineSetup.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "support/Headless.h"
#include "vehicles/CarController2D.h"

namespace vehicles_test {

class VehicleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path from = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* dir : {"Prefabs/Vehicles", "Animations/Vehicles", "Audio/Vehicles"}) {
            fs::create_directories(to / dir);
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::copy_file(from / "project.json", to / "project.json",
                      fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(settings.load(h.content().str(), error)) << error;
        wheelwise::installEngineModules(h.engine(), settings, wheelwise::EngineSetupOptions{});
    }

    // Loads a scene made of `objects` (the inside of the scene's object list).
    void load(const std::string& objects) {
        h.writeScene("Test", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(h->loadSceneNow("Test")) << h->lastError();
    }
    // One frame of 0.02 s is exactly one physics step.
    void steps(int n) { h.frames(n, 0.02); }
    void seconds(double s) { steps(static_cast<int>(s / 0.02 + 0.5)); }

    wheelwise::CarController2D& car() {
        auto* c = h->findObjectOfType<wheelwise::CarController2D>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    platform::Rigidbody2D& body() { return *car().body(); }

    testing_support::HeadlessEngine h;
    platform::ProjectSettings settings;
};

// A camera, and a dump truck placed at (x, y).
inline std::string cameraJson() {
    return R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"class": "Camera", "orthographicSize": 7}, {"class": "FollowPlayer"}]})";
}
inline std::string truckJson(float x, float y, float rotation = 0,
                             const std::string& kind = "DumpTruck") {
    return R"({"template": "Prefabs/Vehicles/)" + kind + R"(", "position": [)" + std::to_string(x) +
           ", " + std::to_string(y) + "], \"rotation\": " + std::to_string(rotation) + "}";
}
// Flat ground of one kind from x0 to x1 at height y.
inline std::string flatJson(const std::string& name, float x0, float x1, float y,
                            const std::string& kind) {
    return R"({"name": ")" + name +
           R"(", "components": [{"class": "EdgeCollider2D", "friction": 0.9,
               "points": [[)" +
           std::to_string(x0) + ", " + std::to_string(y) + "], [" + std::to_string(x1) + ", " +
           std::to_string(y) + R"(]]}, {"class": "TerrainInfo", "segmentType": ")" + kind +
           R"("}]})";
}

}  // namespace vehicles_test
