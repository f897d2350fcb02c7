/*
 * Checks a settings store that keeps integers under string keys in one JSON file, with a temporary
 * folder and a captured log for each test. Most tests change values through one store and read
 * them through a second one built on the same path, so what gets compared is what reached the
 * disk. The log is the other evidence: it stays empty in normal use and holds an error once the
 * file cannot be read or saved.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/Headless.h"

using platform::LogLevel;
using platform::SettingsStore;

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    std::string file() const { return dir.str() + "/settings.json"; }
    void writeFile(const std::string& text) const {
        std::ofstream(file(), std::ios::binary) << text;
    }

    testing_support::TempDir dir;
    platform::LogCapture log;
};

}  // namespace

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStore) {
    SettingsStore store(file());
    EXPECT_FALSE(store.hasKey("LanguageSelected"));
    EXPECT_EQ(store.getInt("LanguageSelected", 3), 3);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(file())) << "reading creates nothing";
}

TEST_F(SettingsStoreTest, ChangesAreWrittenAtOnceAndReadBack) {
    {
        // The inner scope ends this store before the second one opens the file, so the two never
        // overlap.
        SettingsStore store(file());
        store.setInt("LanguageSelected", 2);
        store.setInt("low", INT_MIN);
        store.setInt("high", INT_MAX);
        store.setInt("gone", 1);
        store.setInt("LanguageSelected", 4);
        store.deleteKey("gone");
        store.deleteKey("never there");
        // Once a change is written, the temporary file must no longer lie beside the settings.
        EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::temporaryPath(file())));
    }
    SettingsStore again(file());
    EXPECT_EQ(again.getInt("LanguageSelected", 0), 4);
    EXPECT_EQ(again.getInt("low", 0), INT_MIN);
    EXPECT_EQ(again.getInt("high", 0), INT_MAX);
    EXPECT_FALSE(again.hasKey("gone"));

    again.deleteAll();
    EXPECT_FALSE(SettingsStore(file()).hasKey("LanguageSelected"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, ADamagedFileReadsAsEmptyAndIsLogged) {
    // A bad file is refused whole: the null in "b" costs the good "a" as well. 2147483648 is
    // INT_MAX + 1 and -2147483649 is INT_MIN - 1. The padding in the last case is legal JSON
    // whitespace, so only its size can be the reason.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"LanguageSelected\": 2"},
        {"empty file", ""},
        {"not an object", "[2]"},
        {"text value", R"({"LanguageSelected": "2"})"},
        {"fraction", R"({"LanguageSelected": 2.5})"},
        {"above Int32", R"({"LanguageSelected": 2147483648})"},
        {"below Int32", R"({"LanguageSelected": -2147483649})"},
        {"huge unsigned", R"({"LanguageSelected": 18446744073709551615})"},
        {"one bad value among good ones", R"({"a": 1, "b": null})"},
        {"too large", "{\"a\": 1" + std::string(SettingsStore::kMaxFileBytes, ' ') + "}"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // The log lives for the whole test, so without this an error from an earlier case would
        // satisfy the check below.
        log.clear();
        writeFile(text);
        SettingsStore store(file());
        EXPECT_FALSE(store.hasKey("LanguageSelected"));
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_TRUE(
            log.hasContaining(LogLevel::Error, "Settings file " + file() + " could not be read"));

        store.setInt("LanguageSelected", 1);  // the next change replaces the damaged file
        EXPECT_EQ(SettingsStore(file()).getInt("LanguageSelected", 0), 1);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndTheValueKeptForThisRun) {
    // An ordinary file stands where the path needs a folder, so the settings file cannot be
    // created under it.
    std::ofstream(dir.str() + "/blocker") << "x";
    SettingsStore store(dir.str() + "/blocker/settings.json");
    store.setInt("LanguageSelected", 3);
    EXPECT_EQ(store.getInt("LanguageSelected", 0), 3);
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "Settings could not be saved"));
}

TEST_F(SettingsStoreTest, LivesInTheDataFolder) {
    platform::DataFolder::setOverride(dir.str() + "/data");
    SettingsStore::inDataFolder().setInt("k", 5);
    platform::DataFolder::setOverride("");
    // Reading through the full path shows that inDataFolder() keeps its file as settings.json
    // directly in the data folder.
    EXPECT_EQ(SettingsStore(dir.str() + "/data/settings.json").getInt("k", 0), 5);
}
