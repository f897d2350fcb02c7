// The game's own title scene in a headless engine with every module of a run (drawing into an
// offscreen picture, so downloaded pictures are made as in play), a data folder of its own, a
// fresh progress record, the settings of the grown-ups' corner for the test, and an opener
// that only records the addresses it is handed. Taps are screen points from the top left.
// The menu tests start the other menu scenes (and small scenes of their own) with it too.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/EngineSetup.h"
#include "parental/MoreApps.h"
#include "parental/ParentalSettings.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/UIButton.h"
#include "platform/UrlOpener.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"

namespace testing_support {

struct RecordingOpener : platform::UrlOpener {
    std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();
    bool open(const std::string& address, std::string&) override {
        opened->push_back(address);
        return true;
    }
};

class TitleScene : public ::testing::Test {
protected:
    static constexpr int kYear = 2025;

    TitleScene() {
        wheelwise::ParentalSettings s;
        s.verifyDelay = 0.5f;
        settings = s;
    }
    ~TitleScene() override {
        engine.reset();
        platform::DataFolder::setOverride("");
        platform::Device::resetOverrides();
        wheelwise::ParentalSettings::reset();
        wheelwise::MoreApps::forgetCatalogue();
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
    }

    // Starts the scene at this screen size with `settings` in force, from the game's content
    // or from a test's own content folder.
    void start(const std::string& scene = "Title", int width = 1280, int height = 720,
               const std::string& contentDir = projectContentDir()) {
        wheelwise::ParentalSettings::set(settings);
        platform::Device::setYearOverride(kYear);
        platform::DataFolder::setOverride(data.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
        wheelwise::MoreApps::forgetCatalogue();
        platform::EngineConfig cfg;
        cfg.contentDir = contentDir;
        engine = std::make_unique<platform::Engine>(cfg);
        engine->input().setScreenSize(width, height);
        std::string error;
        ASSERT_TRUE(project.load(cfg.contentDir, error)) << error;
        wheelwise::EngineSetupOptions options;
        options.target = platform::RenderTarget::offscreen(width, height, error);
        ASSERT_TRUE(options.target) << error;
        auto recorder = std::make_unique<RecordingOpener>();
        opened = recorder->opened;
        options.opener = std::move(recorder);
        const wheelwise::EngineModules modules =
            wheelwise::installEngineModules(*engine, project, std::move(options));
        // Pixels only when a test asks for them, as in a headless run of the game.
        if (modules.renderer) modules.renderer->setRasterizeOnDemand(true);
        ASSERT_TRUE(engine->loadSceneNow(scene)) << engine->lastError();
        run(0.1);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine->runFrame(1.0 / 60.0);
            ASSERT_FALSE(engine->fatal()) << engine->lastError();
        }
    }
    // Frames (with a little real time between them, for the network) until `done`, at most
    // `seconds` of real time; false if it never held.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->runFrame(1.0 / 60.0);
            if (engine->fatal()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void tap(float x, float y) {
        engine->input().pushPointerDown({x, y});
        engine->runFrame(1.0 / 60.0);
        engine->input().pushPointerUp({x, y});
        engine->runFrame(1.0 / 60.0);
    }
    void key(platform::Key k) {
        engine->input().pushKeyDown(k);
        engine->runFrame(1.0 / 60.0);
        engine->input().pushKeyUp(k);
        engine->runFrame(1.0 / 60.0);
    }
    platform::Object* find(const std::string& path) {
        const auto slash = path.find('/');
        for (platform::Object* r : engine->rootObjects())
            if (r->name() == path.substr(0, slash))
                return slash == std::string::npos ? r : r->findChild(path.substr(slash + 1));
        return nullptr;
    }
    template <class T>
    T* get(const std::string& path) {
        platform::Object* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    [[nodiscard]] bool shown(const std::string& path) {
        platform::Object* o = find(path);
        return o && o->activeInHierarchy();
    }
    // Clicks a button by its path, as a tap on it would (only if it can be used).
    void click(const std::string& path) {
        platform::UIButton* b = get<platform::UIButton>(path);
        ASSERT_NE(b, nullptr) << path;
        b->Click();
        engine->runFrame(1.0 / 60.0);
    }
    // Types a year on the gate's pad and presses the check key, then waits out the pause.
    void typeYear(const std::string& year) {
        for (char c : year) click(std::string("Gate/AgeGate/Box/Key") + c);
        click("Gate/AgeGate/Box/Check");
        run(settings.verifyDelay + 0.1);
    }

    TempDir data;
    wheelwise::ParentalSettings settings;
    platform::ProjectSettings project;
    std::unique_ptr<platform::Engine> engine;
    std::shared_ptr<std::vector<std::string>> opened;
    platform::LogCapture log;
};

}  // namespace testing_support
