// The soak run: the game (headless, as `wheelwise --headless`) played from Level 1 by a
// SoakPlayer for a set time of the wall clock, reporting what it did, the saves it made, the
// errors it logged, and the memory in use right after each load of the level. What is in use
// then depends on the two scenes before it (the pictures they drew are kept for two scenes),
// so loads are compared with loads after the same two scenes holding as many pictures: of
// those, the two farthest apart, the first past a warm-up that has visited the other scenes. Every
// load's figures are in the log ("sample:" lines on the standard error).
//
//   wheelwise_soak SECONDS [SEED]
//
// Exit code 0 when the run went the whole time with no error line and the memory after a
// level load grew by at most 5 %; 1 otherwise. A crash or a sanitizer report ends the
// process itself (scripts/soak reads those from its output).
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "SoakPlayer.h"
#include "app/EngineSetup.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/EngineModule.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"

#if defined(__SANITIZE_ADDRESS__)
#define WHEELWISE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHEELWISE_ASAN 1
#endif
#endif
#ifdef WHEELWISE_ASAN
// The sanitizer runtime's count of live allocations (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace wheelwise;

constexpr const char* kLevel = "Level 1";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 120;  // the level's first two seconds, then memory is read
constexpr double kMaxGrowth = 0.05;

// Bytes the program has allocated and not freed (the sanitizer's count under it; the C
// library's otherwise), and the resident set.
std::size_t heapBytes() {
#ifdef WHEELWISE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    return 0;
}

struct Sample {
    std::size_t heap = 0, resident = 0;
    double at = 0;  // seconds of the wall clock into the run
};

// Counts the scenes loaded (the engine calls it after every load).
class SceneCounter : public platform::EngineModule {
public:
    void sceneLoaded() override { ++loads; }
    long loads = 0;
};

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double growth(std::size_t from, std::size_t to) {
    return from == 0
               ? 0
               : (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(from);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::atof(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: wheelwise_soak SECONDS [SEED]\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const auto seed =
        static_cast<std::uint32_t>(argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 1);
    namespace fs = std::filesystem;
    std::string data = (fs::temp_directory_path() / "wheelwise-soak-XXXXXX").string();
    if (!::mkdtemp(data.data())) return 2;
    platform::DataFolder::setOverride(data);

    int status = 0;
    {
        platform::ProjectSettings settings;
        std::string error;
        if (!settings.load(WHEELWISE_SOURCE_CONTENT, error)) {
            std::fprintf(stderr, "soak: %s\n", error.c_str());
            return 2;
        }
        platform::EngineConfig config;
        config.contentDir = WHEELWISE_SOURCE_CONTENT;
        config.headless = true;
        config.seed = seed;
        platform::Engine engine(config);
        engine.input().setScreenSize(1280, 720);
        EngineSetupOptions setup;
        setup.target = platform::RenderTarget::offscreen(1280, 720, error);
        if (!setup.target) {
            std::fprintf(stderr, "soak: %s\n", error.c_str());
            return 2;
        }
        const EngineModules modules = installEngineModules(engine, settings, std::move(setup));
        modules.renderer->setRasterizeOnDemand(true);
        auto& scenes = engine.addModule<SceneCounter>();
        if (!engine.loadSceneNow(kLevel)) {
            std::fprintf(stderr, "soak: %s\n", engine.lastError().c_str());
            return 1;
        }
        SoakPlayer player(engine, seed, kLevel);

        platform::LogCapture log;  // cleared every frame, so it never grows
        long saves = 0, levelLoads = 1, frames = 0, framesInLevel = 0;
        std::map<std::string, long> errors;
        // Per pair of scenes before a load of the level (and pictures held): its first and its
        // last sample.
        std::map<std::string, std::pair<Sample, Sample>> samplesAfter;
        long lastLoads = scenes.loads;
        std::string before[2];  // the scenes before the current one, the latest first
        std::string current = kLevel;
        int settle = kSettleFrames;  // the level was just loaded
        const auto begin = std::chrono::steady_clock::now();
        const double warmUp = std::max(10.0, seconds * 0.1);
        double wall = 0;
        while (wall < seconds) {
            player.beforeFrame(kFrame);
            engine.runFrame(kFrame);
            ++frames;
            if (engine.sceneName() == kLevel) ++framesInLevel;
            for (const platform::LogLine& line : log.lines()) {
                if (line.text.rfind("Game saved to ", 0) == 0) ++saves;
                if (line.level == platform::LogLevel::Error) ++errors[line.text];
            }
            log.clear();
            if (engine.fatal() || engine.quitRequested()) break;
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            if (scenes.loads != lastLoads) {
                lastLoads = scenes.loads;
                before[1] = before[0];
                before[0] = current;
                current = engine.sceneName();
                if (engine.sceneName() == kLevel) {
                    ++levelLoads;
                    settle = kSettleFrames;
                }
            }
            if (settle > 0 && --settle == 0 && engine.sceneName() == kLevel) {
                const Sample s{heapBytes(), residentBytes(), wall};
                const std::size_t pictures = modules.renderer->picturesHeld();
                const std::string after = "'" + before[0] + "' and '" + before[1] + "', holding " +
                                          std::to_string(pictures) + " pictures";
                if (wall >= warmUp) {
                    auto [it, added] = samplesAfter.try_emplace(after, s, s);
                    if (!added) it->second.second = s;
                }
                std::fprintf(stderr,
                             "sample: at %.0f s %.2f MB in use, %.1f MB resident, after %s\n", wall,
                             megabytes(s.heap), megabytes(s.resident), after.c_str());
            }
        }
        const SoakPlayer::Counts& c = player.counts();
        std::printf(
            "soak: %.0f s of the wall clock, %.0f s of game time (%ld frames; %.0f s in "
            "%s), seed %u\n",
            wall, static_cast<double>(frames) * kFrame, frames,
            static_cast<double>(framesInLevel) * kFrame, kLevel, seed);
        std::printf(
            "soak: %ld scene loads (%ld of %s), %ld saves; taps %ld, controls %ld, "
            "sliders %ld, drags %ld, loads dragged %ld, vehicles tapped %ld, keys %ld, "
            "back key %ld, gone home %ld, sent back %ld\n",
            scenes.loads + 1, levelLoads, kLevel, saves, c.taps, c.controls, c.sliders, c.drags,
            c.loads, c.vehicles, c.keys, c.backs, c.leaves, c.returns);
        if (engine.fatal()) {
            std::printf("soak: FAILED: the run stopped: %s\n", engine.lastError().c_str());
            status = 1;
        } else if (engine.quitRequested()) {
            std::printf("soak: FAILED: the game quit after %.0f s\n", wall);
            status = 1;
        }
        for (const auto& [text, n] : errors) {
            std::printf("soak: FAILED: error logged %ld times: %s\n", n, text.c_str());
            status = 1;
        }
        const std::pair<const std::string, std::pair<Sample, Sample>>* widest = nullptr;
        for (const auto& entry : samplesAfter) {
            const auto& [from, to] = entry.second;
            if (to.at > from.at &&
                (!widest || to.at - from.at > widest->second.second.at - widest->second.first.at))
                widest = &entry;
        }
        if (!widest) {
            std::printf(
                "soak: memory: no two loads of %s after the same two scenes (and pictures) past "
                "the warm-up of %.0f s to compare\n",
                kLevel, warmUp);
        } else {
            const auto& [first, last] = widest->second;
            const double heap = growth(first.heap, last.heap);
            std::printf(
                "soak: memory 2 s after loading %s after %s: at %.0f s %.1f MB in use (%.1f MB "
                "resident), at %.0f s %.1f MB in use (%.1f MB resident): %+.1f %% in use, "
                "%+.1f %% resident\n",
                kLevel, widest->first.c_str(), first.at, megabytes(first.heap),
                megabytes(first.resident), last.at, megabytes(last.heap), megabytes(last.resident),
                heap * 100, growth(first.resident, last.resident) * 100);
            if (heap > kMaxGrowth) {
                std::printf("soak: FAILED: the memory in use grew by more than 5 %%\n");
                status = 1;
            }
        }
    }  // the engine goes: the last saves land
    std::error_code ignored;
    fs::remove_all(data, ignored);
    if (status == 0) std::printf("soak: passed\n");
    return status;
}
