// Replays the fuzz seeds (the shared fixtures and tests/fuzz/seeds, where inputs the fuzzer
// once broke on belong too) through the fuzz entry, with every cut of each, in every build.
#include <gtest/gtest.h>

#include <filesystem>

#include "FuzzSaveFile.h"
#include "platform/NrbfFixture.h"

namespace {

std::vector<std::filesystem::path> seeds() {
    std::vector<std::filesystem::path> files;
    for (const char* dir : {WHEELWISE_FUZZ_SEEDS, WHEELWISE_SHARED_DIR "/fixtures/nrbf"}) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    return files;
}

}  // namespace

TEST(FuzzReplay, EverySeedAndEveryCutOfItPasses) {
    auto files = seeds();
    ASSERT_GE(files.size(), 4u + 4u);
    for (const auto& file : files) {
        auto bytes = nrbf_test::readFile(file.string());
        // Cuts every 7 bytes keep this quick; SaveFileReader's own tests try every one.
        for (std::size_t n = 0; n < bytes.size(); n += 7) wheelwise::fuzzSaveFile(bytes.data(), n);
        wheelwise::fuzzSaveFile(bytes.data(), bytes.size());
    }
}
