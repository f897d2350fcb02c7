// Replays the seeds of every fuzz target (targets.txt: the game's content, the shared
// fixtures and tests/fuzz/seeds/<target>, where inputs the fuzzer once broke on belong too)
// through the target's fuzz entry, in every build. The save file's seeds are tried with
// their cuts too (every 7 bytes; SaveFileReader's own tests try every one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "FuzzEngine.h"
#include "FuzzEntries.h"
#include "platform/NrbfFixture.h"

namespace {

namespace fs = std::filesystem;
using Entry = int (*)(const std::uint8_t*, std::size_t);

const std::map<std::string, Entry> kEntries = {
    {"save_file", wheelwise::fuzzSaveFile},
    {"scene_file", wheelwise::fuzzSceneFile},
    {"template_file", wheelwise::fuzzTemplateFile},
    {"language_file", wheelwise::fuzzLanguageFile},
    {"settings_file", wheelwise::fuzzSettingsFile},
    {"input_script", wheelwise::fuzzInputScript},
    {"picture", wheelwise::fuzzPicture},
    {"catalogue", wheelwise::fuzzCatalogue},
};

struct Target {
    std::string name;
    std::size_t maxLength = 0;
    std::vector<fs::path> seedFolders;
};

std::vector<Target> targets() {
    std::vector<Target> out;
    std::ifstream in(WHEELWISE_FUZZ_TARGETS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Target t;
        words >> t.name >> t.maxLength;
        for (std::string folder; words >> folder;)
            t.seedFolders.push_back(fs::path(WHEELWISE_REPO_DIR) / folder);
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<fs::path> seedsOf(const Target& t) {
    std::vector<fs::path> files;
    for (const fs::path& folder : t.seedFolders) {
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

}  // namespace

TEST(FuzzTargets, EveryTargetHasAnEntryAndSeeds) {
    const std::vector<Target> all = targets();
    EXPECT_EQ(all.size(), kEntries.size());
    for (const Target& t : all) {
        EXPECT_TRUE(kEntries.count(t.name)) << t.name;
        EXPECT_GT(t.maxLength, 0u) << t.name;
        EXPECT_FALSE(seedsOf(t).empty()) << t.name << " has no seeds";
    }
}

TEST_P(FuzzReplay, EverySeedPasses) {
    const Target& t = GetParam();
    const Entry entry = kEntries.at(t.name);
    const bool cuts = t.name == "save_file";
    for (const fs::path& file : seedsOf(t)) {
        SCOPED_TRACE(file.string());
        std::vector<std::uint8_t> bytes = nrbf_test::readFile(file.string());
        if (bytes.size() > t.maxLength) bytes.resize(t.maxLength);  // as the fuzzer takes it
        if (cuts)
            for (std::size_t n = 0; n < bytes.size(); n += 7) entry(bytes.data(), n);
        entry(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targets()),
                         [](const auto& p) { return p.param.name; });

// The scene entry really plays what it is given: every scene of the game builds through it.
TEST(FuzzEngine, BuildsAndPlaysEveryScene) {
    for (const auto& entry :
         fs::directory_iterator(fs::path(WHEELWISE_REPO_DIR) / "content/scenes")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_TRUE(wheelwise::FuzzEngine::overGameContent().play(text))
            << entry.path() << ": "
            << wheelwise::FuzzEngine::overGameContent().engine().lastError();
        EXPECT_TRUE(wheelwise::FuzzEngine::overGameContent().engine().rootObjects().empty())
            << "something of " << entry.path() << " was left behind";
    }
}
