// The level benchmark: what a frame of Level 1 costs, side by side in one run.
//
//   bench_level [--json] [--only a,b,...] [--frames-scale F] [--content DIR] [--bake-window]
//
// Sections (names for --only):
//   frame      a Level 1 frame without drawing: items collected, no pixels (as headless runs)
//   software   a Level 1 frame drawn by SDL's software renderer at 1280 x 720
//   window     the same drawn into a window's OpenGL renderer and shown (needs a display:
//              run under xvfb-run; with no GPU that is Mesa's software GL); --bake-window
//              draws it with baked drawings too (by default only software bakes)
//   physics    the engine's physics step against bare Box2D (200 awake boxes)
//   scene      a scene change from the job board to Level 1, in a fresh engine each time
//   save       a save of the progress record, as long as the frame that asks for it waits
//   scale      a frame without drawing at 1x, 2x and 4x Level 1's objects
//   level2     Level 2 (Hills and river): a frame without drawing and one drawn in software
//   level3     Level 3 (Old and new), the same two
//   puzzle     a puzzle time frame drawn by SDL's software renderer at 1280 x 720, the piece
//              held and dragged round its place by the finger
// Each figure is the median of many frames (or repetitions); the table also gives the
// spread, and the load of the machine at the start and the end (it is shared: compare runs
// made under similar load). The level stands as it opens: the dump truck at the start, the
// first job's line playing.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../PhysicsPiles.h"
#include "LevelEngine.h"
#include "Report.h"
#include "ScaledLevel.h"
#include "platform/DataFolder.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

struct Args {
    bool json = false;
    bool bakeWindow = false;
    std::set<std::string> only;
    double framesScale = 1;
    std::string content = WHEELWISE_SOURCE_CONTENT;
    [[nodiscard]] bool wants(const std::string& s) const { return only.empty() || only.count(s); }
    [[nodiscard]] int frames(int n) const {
        return std::max(1, static_cast<int>(n * framesScale + 0.5));
    }
};

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

constexpr int kWarmFrames = 120;  // two seconds: the opening moves settle, caches fill

void addCounts(Result& r, const LevelEngine& level) {
    r.figures.emplace_back("objects", static_cast<double>(level.objectCount()));
    r.figures.emplace_back("components", static_cast<double>(level.componentCount()));
}

void addDrawStats(Result& r, const LevelEngine& level) {
    if (!level.modules().renderer) return;
    const platform::Renderer& renderer = *level.modules().renderer;
    const auto& s = renderer.stats();
    r.figures.emplace_back("items_collected", static_cast<double>(renderer.drawnItems().size()));
    r.figures.emplace_back("items_drawn", static_cast<double>(s.items));
    r.figures.emplace_back("triangles", static_cast<double>(s.triangles));
    r.figures.emplace_back("batches", static_cast<double>(s.batches));
}

// Frames of a loaded level, each timed.
void timeFrames(LevelEngine& level, int n, Result& r) {
    level.frames(kWarmFrames);
    for (int i = 0; i < n; ++i) r.samples.add(level.frame());
    r.figures.emplace_back(
        "real_time_factor",
        r.samples.median() > 0 ? 1000.0 * LevelEngine::kFrame / r.samples.median() : 0);
}

void levelFrames(const Args& a, Report& report, const std::string& name, const std::string& title,
                 LevelEngineOptions options, int frames, const std::string& scene = "Level 1") {
    Result& r = report.add(name, title);
    LevelEngine level;
    std::string error;
    if (!level.open(options, error) || !level.load(scene, error)) {
        r.skipped = error;
        return;
    }
    timeFrames(level, a.frames(frames), r);
    addCounts(r, level);
    addDrawStats(r, level);
    r.notes.emplace_back("renderer", options.drawing == Drawing::Collect
                                         ? "none (items collected, no pixels)"
                                         : level.rendererName());
}

void physics(const Args& a, Report& report) {
    Result& r = report.add("physics_step_overhead",
                           "engine frame of one physics step, 200 awake boxes (the bare Box2D "
                           "step of the same boxes in bare_ms)");
    EnginePiles withEngine;
    BarePiles bare;
    Samples bareTimes;
    const int n = a.frames(2000);
    for (int i = 0; i < n; ++i) {
        auto t0 = Clock::now();
        withEngine.frame();
        r.samples.add(msSince(t0));
        t0 = Clock::now();
        bare.step();
        bareTimes.add(msSince(t0));
    }
    r.figures.emplace_back("bare_ms", bareTimes.median());
    r.figures.emplace_back("ratio",
                           bareTimes.median() > 0 ? r.samples.median() / bareTimes.median() : 0);
}

void sceneChange(const Args& a, Report& report) {
    Result& r = report.add("scene_change_level1",
                           "the frame that changes from the job board to Level 1 (fresh engine "
                           "each time)");
    const int n = std::max(3, a.frames(7));
    for (int i = 0; i < n; ++i) {
        LevelEngine level;
        LevelEngineOptions options;
        options.contentDir = a.content;
        std::string error;
        if (!level.open(options, error) || !level.load("Job Board", error)) {
            r.skipped = error;
            return;
        }
        level.frames(30);
        level.engine().requestScene("Level 1");
        r.samples.add(level.frame());
        if (level.engine().sceneName() != "Level 1") {
            r.skipped = "the scene did not change";
            return;
        }
        if (i == 0) r.figures.emplace_back("first_ms", r.samples.max());
    }
}

void save(const Args& a, Report& report) {
    Result& r = report.add("save", "SaveLoad::Save() as the frame that asks for it waits on it");
    LevelEngine folder;  // a data folder of its own
    LevelEngineOptions options;
    options.contentDir = a.content;
    std::string error;
    if (!folder.open(options, error)) {
        r.skipped = error;
        return;
    }
    wheelwise::Game::current->userA.currentVehicle = 2;
    const int n = a.frames(300);
    for (int i = 0; i < n; ++i) {
        wheelwise::Game::current->userA.dtLvl1 = i % 17;
        const auto t0 = Clock::now();
        wheelwise::SaveLoad::Save();
        r.samples.add(msSince(t0));
        folder.frame();  // the game goes on between saves
    }
}

void scale(const Args& a, Report& report) {
    ScaledLevel scaled(a.content);
    double base = 0, baseObjects = 0;
    for (int k : {1, 2, 4}) {
        Result& r = report.add(
            "level1_frame_nodraw_x" + std::to_string(k),
            "a frame without drawing, Level 1's objects " + std::to_string(k) + " times");
        std::string error;
        const std::string name = scaled.make(k, error);
        LevelEngine level;
        LevelEngineOptions options;
        options.contentDir = scaled.contentDir();
        if (name.empty() || !level.open(options, error) || !level.load(name, error)) {
            r.skipped = error;
            continue;
        }
        timeFrames(level, a.frames(1500), r);
        addCounts(r, level);
        const double objects = static_cast<double>(level.objectCount());
        if (k == 1) {
            base = r.samples.median();
            baseObjects = objects;
        } else if (base > 0 && baseObjects > 0) {
            // Above 1: the cost grows faster than the objects do.
            r.figures.emplace_back("growth_vs_objects",
                                   (r.samples.median() / base) / (objects / baseObjects));
        }
    }
}

// Puzzle time as a child plays it: the dump truck's first piece picked up from the tray and
// moved in a circle over the board, every frame drawn.
void puzzleFrames(const Args& a, Report& report) {
    Result& r = report.add("puzzle_frame_software_1280x720",
                           "a puzzle time frame drawn by SDL's software renderer at 1280 x 720, "
                           "the piece dragged");
    LevelEngine level;
    LevelEngineOptions options;
    options.contentDir = a.content;
    options.drawing = Drawing::Software;
    std::string error;
    if (!level.open(options, error) || !level.load("Puzzle Time", error)) {
        r.skipped = error;
        return;
    }
    level.frames(kWarmFrames);
    platform::Input& input = level.engine().input();
    input.pushPointerDown({996, 317});  // the piece in its tray (docs/content.md)
    level.frame();
    const int n = a.frames(300);
    for (int i = 0; i < n; ++i) {
        const double turn = 6.283185 * i / 120.0;
        input.pushPointerMove({static_cast<float>(600 + 150 * std::cos(turn)),
                               static_cast<float>(320 + 100 * std::sin(turn))});
        r.samples.add(level.frame());
    }
    input.pushPointerUp({600, 320});
    level.frame();
    addCounts(r, level);
    addDrawStats(r, level);
    r.notes.emplace_back("renderer", level.rendererName());
}

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--json") {
            a.json = true;
        } else if (s == "--bake-window") {
            a.bakeWindow = true;
        } else if (s == "--only" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            for (std::string part; std::getline(list, part, ',');) a.only.insert(part);
        } else if (s == "--frames-scale" && i + 1 < argc) {
            a.framesScale = std::atof(argv[++i]);
            if (a.framesScale <= 0) return false;
        } else if (s == "--content" && i + 1 < argc) {
            a.content = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a)) {
        std::fprintf(stderr,
                     "usage: bench_level [--json] [--only frame,software,window,physics,scene,"
                     "save,scale,level2,level3,puzzle] [--frames-scale F] [--content DIR] "
                     "[--bake-window]\n");
        return 2;
    }
    // Offscreen drawing needs no display; a window needs the one the environment names.
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    Report report;
    const MachineLoad before = MachineLoad::now();
    LevelEngineOptions collect;
    collect.contentDir = a.content;
    if (a.wants("frame"))
        levelFrames(a, report, "level1_frame_nodraw",
                    "a Level 1 frame without drawing (items collected, no pixels)", collect, 3000);
    if (a.wants("software")) {
        LevelEngineOptions software = collect;
        software.drawing = Drawing::Software;
        levelFrames(a, report, "level1_frame_software_1280x720",
                    "a Level 1 frame drawn by SDL's software renderer at 1280 x 720", software,
                    300);
    }
    if (a.wants("window")) {
        if (!display) {
            report.add("level1_frame_window_opengl_1280x720", "").skipped =
                "no display (run the benchmark under xvfb-run)";
        } else {
            LevelEngineOptions window = collect;
            window.drawing = Drawing::Window;
            window.bakeAlways = a.bakeWindow;
            levelFrames(a, report, "level1_frame_window_opengl_1280x720",
                        "a Level 1 frame drawn into a window's OpenGL renderer and shown", window,
                        300);
        }
    }
    if (a.wants("level2")) {
        levelFrames(a, report, "level2_frame_nodraw",
                    "a Level 2 frame without drawing (items collected, no pixels)", collect, 3000,
                    "Level 2");
        LevelEngineOptions software = collect;
        software.drawing = Drawing::Software;
        levelFrames(a, report, "level2_frame_software_1280x720",
                    "a Level 2 frame drawn by SDL's software renderer at 1280 x 720", software, 300,
                    "Level 2");
    }
    if (a.wants("level3")) {
        levelFrames(a, report, "level3_frame_nodraw",
                    "a Level 3 frame without drawing (items collected, no pixels)", collect, 3000,
                    "Level 3");
        LevelEngineOptions software = collect;
        software.drawing = Drawing::Software;
        levelFrames(a, report, "level3_frame_software_1280x720",
                    "a Level 3 frame drawn by SDL's software renderer at 1280 x 720", software, 300,
                    "Level 3");
    }
    if (a.wants("physics")) physics(a, report);
    if (a.wants("scene")) sceneChange(a, report);
    if (a.wants("save")) save(a, report);
    if (a.wants("scale")) scale(a, report);
    if (a.wants("puzzle")) puzzleFrames(a, report);
    report.setLoad(before, MachineLoad::now());
    if (a.json)
        report.printJson(std::cout);
    else
        report.printTable(std::cout);
    SDL_Quit();
    return 0;
}
