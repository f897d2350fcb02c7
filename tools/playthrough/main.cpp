// wheelwise-autopilot: plays a level from a blank save to its star as a child would (the run and
// the moves every level shares: LevelPlan.h; each level's route: Level1Star.h, Level2Star.h,
// Level3Star.h, Level4Star.h) on the headless game, and writes
// every pointer and key event it gave, with its time, as an input script. Those scripts are
// tests/playthrough/level-N-star.json; make one again when its level changes:
//
//   wheelwise-autopilot [--level N] tests/playthrough/level-N-star.json [LOG]
//
// (N is 1, 2, 3 or 4; 2 when left out.)
// Exit code 0 when the run earned the star (all 17 jobs done and the board reached), 1 when
// it did not (the script is written anyway, to look at), 2 on a bad call.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Level1Star.h"
#include "Level2Star.h"
#include "Level3Star.h"
#include "Level4Star.h"
#include "Pilot.h"
#include "Task.h"
#include "app/EngineSetup.h"
#include "parental/ParentalSettings.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "progress/Game.h"

int main(int argc, char** argv) {
    int level = 2;
    if (argc >= 3 && std::string(argv[1]) == "--level") {
        const std::string n = argv[2];
        level = n == "1" ? 1 : n == "2" ? 2 : n == "3" ? 3 : n == "4" ? 4 : 0;
        argv += 2;
        argc -= 2;
    }
    if (level == 0 || argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: wheelwise-autopilot [--level 1|2|3|4] SCRIPT_OUT [LOG]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::string data = (fs::temp_directory_path() / "wheelwise-autopilot-XXXXXX").string();
    if (!::mkdtemp(data.data())) return 2;
    platform::DataFolder::setOverride(data);
    if (argc == 3) {
        if (!platform::Log::setFile(argv[2])) return 2;
        platform::Log::setEnabled(true);
    }

    bool earned = false;
    std::string script;
    {
        // Set up as `wheelwise --headless` does, so the script plays back the same frames.
        platform::ProjectSettings settings;
        std::string error;
        if (!settings.load(WHEELWISE_SOURCE_CONTENT, error)) {
            std::fprintf(stderr, "autopilot: %s\n", error.c_str());
            return 2;
        }
        wheelwise::ParentalSettings::load(settings.section("parental"));
        wheelwise::EngineSetupOptions setup;
        setup.headless = true;
        setup.target = platform::RenderTarget::offscreen(1280, 720, error);
        if (!setup.target) {
            std::fprintf(stderr, "autopilot: %s\n", error.c_str());
            return 2;
        }
        platform::EngineConfig config;
        config.contentDir = WHEELWISE_SOURCE_CONTENT;
        config.headless = true;
        config.seed = 1;
        platform::Engine engine(config);
        engine.input().setScreenSize(1280, 720);
        const wheelwise::EngineModules modules =
            wheelwise::installEngineModules(engine, settings, std::move(setup));
        if (modules.renderer) modules.renderer->setRasterizeOnDemand(true);
        if (!engine.loadSceneNow(settings.firstScene())) {
            std::fprintf(stderr, "autopilot: %s\n", engine.lastError().c_str());
            return 2;
        }
        autopilot::Pilot pilot(engine);
        if (const char* dir = std::getenv("AUTOPILOT_PEEK"); dir && *dir && modules.renderer)
            pilot.peek = [dir, r = modules.renderer](const std::string& file) {
                r->saveScreenshot(std::string(dir) + "/" + file);
            };
        autopilot::Level1Star plan1(engine, pilot);
        autopilot::Level2Star plan2(engine, pilot);
        autopilot::Level3Star plan3(engine, pilot);
        autopilot::Level4Star plan4(engine, pilot);
        autopilot::Task run = level == 4   ? plan4.run()
                              : level == 3 ? plan3.run()
                              : level == 2 ? plan2.run()
                                           : plan1.run();
        autopilot::start(run);
        // At most an hour of game time.
        for (long frame = 0; frame < 60L * 3600 && !run.done(); ++frame) {
            engine.runFrame(1.0 / 60.0);
            if (engine.fatal() || engine.quitRequested()) break;
            autopilot::step();
        }
        const auto& game = wheelwise::Game::current;
        const auto& u = game ? game->userA : wheelwise::Game::Profile{};
        const bool star = level == 4   ? u.lvl4Total >= 17 && u.star4
                          : level == 3 ? u.lvl3Total >= 17 && u.star3
                          : level == 2 ? u.lvl2Total >= 17 && u.star2
                                       : u.lvl1Total >= 17 && u.star1;
        earned = run.done() && game && star && engine.sceneName() == "Job Board";
        script = pilot.script();
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << script;
    if (!out) {
        std::fprintf(stderr, "autopilot: cannot write %s\n", argv[1]);
        return 2;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    std::printf("autopilot: %s; the script is %s\n",
                earned ? "the star is earned" : "the star was NOT earned", argv[1]);
    return earned ? 0 : 1;
}
