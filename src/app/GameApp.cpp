#include "app/GameApp.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/ContentLocator.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"

namespace wheelwise {

int runGame(const Options& options, const char* argv0) {
    using namespace platform;
    if (!options.logFile.empty()) {
        if (!Log::setFile(options.logFile)) {
            std::fprintf(stderr, "wheelwise: cannot write the log file %s\n", options.logFile.c_str());
            return 2;
        }
        Log::setEnabled(true);
    }
    if (!options.dataDir.empty()) DataFolder::setOverride(options.dataDir);

    const std::string contentDir = findContentDir(argv0);
    if (contentDir.empty()) {
        std::fprintf(stderr, "wheelwise: cannot find the game's content folder\n");
        return 1;
    }
    ProjectSettings settings;
    std::string error;
    if (!settings.load(contentDir, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return 1;
    }

    InputScript script;
    const bool scripted = !options.inputScript.empty();
    if (scripted && !script.load(options.inputScript, error)) {
        std::fprintf(stderr, "wheelwise: %s\n", error.c_str());
        return 2;
    }

    EngineConfig cfg;
    cfg.contentDir = contentDir;
    cfg.headless = options.headless;
    cfg.seed = options.seed;
    Engine engine(cfg);
    engine.input().setScreenSize(options.width, options.height);

    const std::string first = options.scene.empty() ? settings.firstScene() : options.scene;
    if (!engine.loadSceneNow(first)) {
        std::fprintf(stderr, "wheelwise: %s\n", engine.lastError().c_str());
        return 1;
    }

    const double dt = options.dt > 0 ? options.dt : 1.0 / 60.0;
    std::vector<std::string> screenshots;
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        bool scriptOver = false;
        if (scripted) scriptOver = script.feed(engine.clock().unscaledTime(), engine.input(), screenshots);
        engine.runFrame(dt);
        screenshots.clear();
        if (engine.fatal()) return 1;
        if (engine.quitRequested() || scriptOver) break;
        if (!options.headless && !scripted && options.frames < 0) break;  // no window yet
    }
    return 0;
}

}  // namespace wheelwise
