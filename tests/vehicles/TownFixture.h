// The game's own first level, Town ("Level 1"), on the whole engine at 1280 x 720, played the
// way a child plays it: taps, presses and drags in screen pixels from the top left (as
// docs/content.md gives the places of the controls), the back key. Starts with no progress
// and the vehicle the test asks for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VehicleSwitch.h"

namespace town_test {

class TownFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Town (or another level, `scene`) with vehicle `vehicle` (0 dump truck, 2 bulldozer)
    // switched on, settled on its springs.
    void start(int vehicle, const std::string& scene = "Level 1") {
        platform::DataFolder::setOverride(data.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::Game::current->userA.currentVehicle = vehicle;
        wheelwise::SaveLoad::savedGames.clear();
        wheelwise::BackVehicle::disableTap = false;
        platform::EngineConfig cfg;
        cfg.contentDir = testing_support::projectContentDir();
        engine = std::make_unique<platform::Engine>(cfg);
        engine->input().setScreenSize(1280, 720);
        std::string error;
        ASSERT_TRUE(settings.load(cfg.contentDir, error)) << error;
        wheelwise::installEngineModules(*engine, settings, wheelwise::EngineSetupOptions{});
        ASSERT_TRUE(engine->loadSceneNow(scene)) << engine->lastError();
        run(1.5);
    }
    void TearDown() override {
        engine.reset();
        platform::DataFolder::setOverride("");
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
    }

    void run(double seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < n; ++i) {
            engine->runFrame(kFrame);
            ASSERT_FALSE(engine->fatal()) << engine->lastError();
        }
    }
    // Points are screen pixels from the top left, as the scripted runs and docs/content.md
    // give them (and as Input takes them); the engine's own screen points start at the bottom.
    [[nodiscard]] platform::Vec2 bottomUp(platform::Vec2 topLeft) const {
        return {topLeft.x, 720.0f - topLeft.y};
    }
    void press(platform::Vec2 p) { engine->input().pushPointerDown(p); }
    void moveTo(platform::Vec2 p) { engine->input().pushPointerMove(p); }
    void lift(platform::Vec2 p) { engine->input().pushPointerUp(p); }
    void tap(platform::Vec2 p) {
        press(p);
        run(0.1);
        lift(p);
        run(kFrame);
    }
    // Down at `from`, along to `to` over `seconds` frame by frame, then up.
    void drag(platform::Vec2 from, platform::Vec2 to, double seconds) {
        press(from);
        run(kFrame);
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 1; i <= n; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
            run(kFrame);
        }
        lift(to);
        run(kFrame);
    }
    void key(platform::Key k) {
        engine->input().pushKeyDown(k);
        run(kFrame);
        engine->input().pushKeyUp(k);
        run(kFrame);
    }

    // Where a world point is on the screen, from the top left.
    [[nodiscard]] platform::Vec2 onScreen(platform::Vec2 world) const {
        platform::Camera* cam = platform::Camera::main(*engine);
        const platform::Vec2 s = cam ? cam->worldToScreen(world) : world;
        return {s.x, 720.0f - s.y};
    }

    platform::Object* find(const std::string& path) const {
        const auto slash = path.find('/');
        for (platform::Object* r : engine->rootObjects())
            if (r->name() == path.substr(0, slash))
                return slash == std::string::npos ? r : r->findChild(path.substr(slash + 1));
        return nullptr;
    }
    [[nodiscard]] bool shown(const std::string& path) const {
        platform::Object* o = find(path);
        return o && o->activeInHierarchy();
    }
    // A vehicle's drive controller (its body moves under a pivot of its own at its first
    // update, so it is found by component, not by path).
    wheelwise::CarController2D* car(wheelwise::VehicleType kind) const {
        for (auto* c : engine->findObjectsOfType<wheelwise::CarController2D>(true))
            if (c->vehicleID == kind) return c;
        return nullptr;
    }
    platform::Rigidbody2D* body(wheelwise::VehicleType kind) const {
        wheelwise::CarController2D* c = car(kind);
        return c ? c->body() : nullptr;
    }

    testing_support::TempDir data;
    platform::ProjectSettings settings;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace town_test
