/*
 * Checks how the data folder is chosen and created. An override comes first, then an absolute
 * XDG_DATA_HOME, then .local/share under HOME. Both the environment and the override belong to the
 * whole process, so the tests restore the one through ScopedEnv and clear the other by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/DataFolder.h"
#include "support/Headless.h"

using platform::DataFolder;

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, FollowsTheXdgRulesThenHome) {
    ScopedEnv home("HOME", "/home/kid");
    struct Case {
        const char* xdg;
        const char* path;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/wheelwise"},
        {"/data/xdg/", "/data/xdg/wheelwise"},
        {"relative/xdg", "/home/kid/.local/share/wheelwise"},  // not absolute: ignored
        {"", "/home/kid/.local/share/wheelwise"},
        {nullptr, "/home/kid/.local/share/wheelwise"},
    };
    for (const Case& c : cases) {
        // Created inside the loop, so each case starts from the restored environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::path(), c.path) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DataFolder, AnOverrideWinsUntilCleared) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    DataFolder::setOverride("/tmp/elsewhere/");
    EXPECT_EQ(DataFolder::path(), "/tmp/elsewhere");
    DataFolder::setOverride("");
    EXPECT_EQ(DataFolder::path(), "/data/xdg/wheelwise");
}

TEST(DataFolder, EnsureExistsMakesTheFolderOrSaysWhy) {
    testing_support::TempDir dir;
    DataFolder::setOverride(dir.str() + "/a/b/c");
    EXPECT_EQ(DataFolder::ensureExists(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir.str() + "/a/b/c"));
    EXPECT_EQ(DataFolder::ensureExists(), std::nullopt) << "an existing folder is fine";

    // A regular file already has this name, so no folder can be made there.
    std::ofstream(dir.str() + "/file") << "x";
    DataFolder::setOverride(dir.str() + "/file");
    EXPECT_NE(DataFolder::ensureExists(), std::nullopt);
    DataFolder::setOverride("");
}
