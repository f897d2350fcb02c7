// The Workshop scene on the whole engine, played from a script of pointer events at times
// (tests/workshop/<name>.json, the format of docs/scripted-input.md), as a child would play it:
// the script knows the screen, not the engine's frames. The run starts with a vehicle chosen
// (the saved choice, as the job board leaves it). Checks run at times of the script, and a
// watcher can look at every frame. With WHEELWISE_TEST_SHOTS set to a folder, the script's
// screenshots are written there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/InputScript.h"
#include "progress/Game.h"
#include "tools/JobLevel.h"

namespace workshop_test {

class WorkshopRun : public tools_test::JobLevel {
protected:
    struct Check {
        double at;  // seconds since the start of the run
        std::function<void()> check;
    };

    void SetUp() override {
        JobLevel::SetUp();
        namespace fs = std::filesystem;
        const fs::path game = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        fs::create_directories(to / "scenes");
        fs::copy_file(game / "scenes/Workshop.json", to / "scenes/Workshop.json");
        for (const char* part : {"Audio", "Pictures", "Languages"})
            for (const auto& entry : fs::directory_iterator(game / part)) {
                const fs::path there = to / part / entry.path().filename();
                if (fs::exists(there)) continue;  // the level's parts are there already
                fs::create_directories(there.parent_path());
                fs::copy(entry.path(), there,
                         fs::copy_options::recursive | fs::copy_options::create_hard_links);
            }
    }

    // Loads the Workshop with `vehicle` (its kind's number) as the saved choice.
    void open(int vehicle) {
        wheelwise::Game::current->userA.currentVehicle = vehicle;
        ASSERT_TRUE(h->loadSceneNow("Workshop")) << h->lastError();
    }

    // Plays tests/workshop/<name>.json to its end, running each check when its time comes and
    // `everyFrame` (if given) after each frame.
    void play(const std::string& name, std::vector<Check> checks,
              const std::function<void()>& everyFrame = {}) {
        platform::InputScript script;
        std::string error;
        ASSERT_TRUE(
            script.load(std::string(WHEELWISE_TEST_DIR) + "/workshop/" + name + ".json", error))
            << error;
        const char* dir = std::getenv("WHEELWISE_TEST_SHOTS");
        std::vector<std::string> shots;
        std::size_t next = 0;
        const double start = h->clock().unscaledTime();
        for (;;) {
            const double t = h->clock().unscaledTime() - start;
            while (next < checks.size() && checks[next].at <= t) {
                SCOPED_TRACE("at " + std::to_string(checks[next].at) + " s of " + name);
                checks[next++].check();
            }
            const bool over = script.feed(t, h->input(), shots);
            h->runFrame(kFrame);
            for (const std::string& file : shots)
                if (dir && *dir && modules_.renderer)
                    modules_.renderer->saveScreenshot(std::string(dir) + "/" + file);
            shots.clear();
            if (everyFrame) everyFrame();
            if (over) break;
        }
        for (; next < checks.size(); ++next) checks[next].check();
    }
};

}  // namespace workshop_test
