#include "FuzzEngine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "FuzzRequire.h"
#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"

namespace wheelwise {
namespace {

constexpr int kFrames = 3;  // two or three physics steps, each moment at least once
constexpr double kFrame = 1.0 / 60.0;

std::vector<std::string>& foldersToRemove() {
    static std::vector<std::string> folders;
    return folders;
}

void removeFolders() {
    platform::BackgroundWriter::flush();
    std::error_code ignored;
    for (const std::string& f : foldersToRemove()) std::filesystem::remove_all(f, ignored);
}

}  // namespace

std::string FuzzEngine::temporaryFolder(const char* what) {
    // The list first, so that it is still there when the exit handler runs.
    static const bool registered = (foldersToRemove(), std::atexit(removeFolders) == 0);
    (void)registered;
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("wheelwise-fuzz-" + std::string(what) + "-XXXXXX"))
                              .string();
    fuzzRequire(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    foldersToRemove().push_back(pattern);
    return pattern;
}

FuzzEngine& FuzzEngine::overGameContent() {
    static FuzzEngine* fuzz = new FuzzEngine(WHEELWISE_SOURCE_CONTENT);  // never destroyed
    return *fuzz;
}

FuzzEngine::FuzzEngine(const std::string& contentDir) {
    static const std::string data = temporaryFolder("data");
    platform::DataFolder::setOverride(data);
    std::string error;
    fuzzRequire(settings_.load(contentDir, error), "the project settings do not load");
    platform::EngineConfig config;
    config.contentDir = contentDir;
    config.headless = true;
    engine_ = std::make_unique<platform::Engine>(config);
    engine_->input().setScreenSize(320, 180);
    EngineSetupOptions options;
    options.target = platform::RenderTarget::offscreen(320, 180, error);
    fuzzRequire(options.target != nullptr, "no offscreen picture");
    modules_ = installEngineModules(*engine_, settings_, std::move(options));
    // Pixels only when asked, as a headless run of the game: every item is still collected.
    if (modules_.renderer) modules_.renderer->setRasterizeOnDemand(true);
}

bool FuzzEngine::play(std::string_view sceneText) {
    const bool built = engine_->loadSceneFromText(sceneText, "fuzzed scene");
    fuzzRequire(built || !engine_->lastError().empty(), "a refused scene without a reason");
    for (int i = 0; built && i < kFrames; ++i) {
        engine_->runFrame(kFrame);
        platform::Log::setEnabled(false);  // the splash screen switches the log on
    }
    clear();
    return built;
}

void FuzzEngine::clear() {
    // Persistent objects too, and whatever scene a fuzzed button asked for.
    engine_->requestScene("");
    for (platform::Object* o : engine_->rootObjects()) engine_->destroy(o);
    engine_->runFrame(kFrame);
}

}  // namespace wheelwise
