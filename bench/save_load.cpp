// Cost of saving and loading the progress record. Save runs after every finished job and
// vehicle change, Load at each title start, both on the main thread: they must stay far
// below a frame apart from the disk flush, which Save pays on purpose (atomic replace).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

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
        platform::DataFolder::setOverride("");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

void BM_Save(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) SaveLoad::Save();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    BenchFolder folder;
    SaveLoad::Save();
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
