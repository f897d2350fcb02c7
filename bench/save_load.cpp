// Cost of saving and loading the progress record. Save runs after every finished job and
// vehicle change, Load at each title start, both on the main thread. Save only turns the
// record into its bytes and hands them to the background writer; the disk work (temporary
// file, flush, rename, flush of the folder) happens on the writer's thread, so the frame
// pays microseconds, not the milliseconds of the flushes. bench/level measures the same
// ("save") inside a running level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "progress/ProfileSchema.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"
#include "progress/SaveLoad.h"

using namespace wheelwise;

namespace {

// Every counter non-zero and every star set: the largest values a record holds.
Game::Profile fullProfile() {
    Game::Profile p;
    std::int32_t n = 1;
    for (const ProfileField& field : ProfileSchema::fields()) {
        switch (field.kind) {
            case ProfileField::Kind::Site:
                field.writeSite(p, {n, n + 1, n + 2, n + 3});
                break;
            case ProfileField::Kind::Int32:
                p.*field.intField = 17;
                break;
            case ProfileField::Kind::Boolean:
                p.*field.boolField = true;
                break;
        }
        n += 4;
    }
    p.currentVehicle = 7;
    return p;
}

// A data folder of the benchmark's own, removed at the end.
class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("wheelwise-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        platform::DataFolder::setOverride(path_.string());
        Game::current = std::make_shared<Game>();
        Game::current->userA = fullProfile();
    }
    ~BenchFolder() {
        platform::BackgroundWriter::flush();
        platform::DataFolder::setOverride("");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// What the frame that saves pays, with the writer idle (each save lands before the next:
// waiting for it is not timed).
void BM_SaveAsTheFrameSeesIt(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SaveLoad::Save();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        platform::BackgroundWriter::flush();
    }
}
BENCHMARK(BM_SaveAsTheFrameSeesIt)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same while the writer is busy with the save before (saves back to back: each one
// replaces the one waiting).
void BM_SaveWhileTheWriterIsBusy(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) SaveLoad::Save();
    platform::BackgroundWriter::flush();
}
BENCHMARK(BM_SaveWhileTheWriterIsBusy)->Unit(benchmark::kMicrosecond);

// A save until it is on disk: what the writer's thread spends, and what the frame paid
// when saves were written on the main thread.
void BM_SaveUntilOnDisk(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        SaveLoad::Save();
        platform::BackgroundWriter::flush();
    }
}
BENCHMARK(BM_SaveUntilOnDisk)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    BenchFolder folder;
    SaveLoad::Save();
    platform::BackgroundWriter::flush();
    for (auto _ : state) SaveLoad::Load();
    if (Game::current->userA != fullProfile()) state.SkipWithError("the loaded record differs");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The same without the file system: building and parsing the 2.3 KB stream.
void BM_WriteStream(benchmark::State& state) {
    const auto content = SaveFileContent::single(fullProfile());
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileWriter::write(content));
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMicrosecond);

void BM_ReadStream(benchmark::State& state) {
    const auto bytes = *SaveFileWriter::write(SaveFileContent::single(fullProfile()));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileReader::read(bytes));
}
BENCHMARK(BM_ReadStream)->Unit(benchmark::kMicrosecond);

}  // namespace
