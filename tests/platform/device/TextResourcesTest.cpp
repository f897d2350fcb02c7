/*
 * Checks how text and raw bytes are read from a content folder by relative path. A path is first
 * judged by its spelling, then looked up on disk, where a link leading out of the folder is still
 * refused. A refused or failed load gives an empty result and a log line, not an exception. The
 * tests that need files write them into temporary folders of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/TextResources.h"
#include "support/Headless.h"

using platform::LogCapture;
using platform::TextResources;

namespace {

struct PathCase {
    const char* path;
    bool safe;
};

TEST(TextResources, OnlyPlainPathsInsideTheContentFolderAreRead) {
    // Only the spelling is judged, so none of these files need to exist. An empty path, a leading
    // slash, a backslash, a drive prefix and any part that is empty, "." or ".." are refused, even
    // where the path would end up inside the folder again.
    const PathCase cases[] = {
        {"Languages/english.json", true},
        {"a/b/c.txt", true},
        {"file", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret.txt", false},
        {"Languages/../../x", false},
        {"Languages/..", false},
        {"./Languages/english.json", false},
        {"Languages//english.json", false},
        {"Languages/", false},
        {"Languages\\english.json", false},
        {"C:/Windows/win.ini", false},
        {"..hidden/ok", true},  // ".." only as a whole part is a way out
    };
    for (const PathCase& c : cases) EXPECT_EQ(TextResources::isSafePath(c.path), c.safe) << c.path;
}

TEST(TextResources, LoadsTextByPathWithTheExtensionOptional) {
    testing_support::TempDir dir;
    dir.write("Languages/english.json", R"({"hello": "Hello"})");
    dir.write("Notes/readme.txt", "plain");
    auto exact = TextResources::load(dir.str(), "Languages/english.json");
    ASSERT_TRUE(exact);
    EXPECT_EQ(*exact, R"({"hello": "Hello"})");
    auto bare = TextResources::load(dir.str(), "Languages/english");
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, *exact);
    // The same call without an extension finds a .txt file too, not only .json.
    auto txt = TextResources::load(dir.str(), "Notes/readme");
    ASSERT_TRUE(txt);
    EXPECT_EQ(*txt, "plain");
}

TEST(TextResources, MissingUnsafeOrTooLargeGiveNothingAndOneLine) {
    testing_support::TempDir dir;
    dir.write("big.txt", std::string(2000, 'x'));
    dir.write("inside.txt", "ok");
    // One path for each kind of failure: a missing file, a path that climbs out, and 2000 bytes
    // against a limit of 1000. A fresh capture on each pass makes the count of one hold for each
    // load by itself.
    for (const char* path : {"Languages/german", "../inside.txt", "big.txt"}) {
        LogCapture log;
        EXPECT_FALSE(TextResources::load(dir.str(), path, 1000)) << path;
        EXPECT_EQ(log.lines().size(), 1u) << path;
    }
}

TEST(TextResources, ALinkOutOfTheContentFolderIsRefused) {
    testing_support::TempDir outside;
    testing_support::TempDir content;
    outside.write("secret.txt", "do not read");
    std::error_code ec;
    // "linked/secret.txt" has only plain parts, so its spelling gives nothing away and the refusal
    // has to come from where the link leads. The error_code form does not throw when links cannot
    // be made, which lets the test skip.
    std::filesystem::create_directory_symlink(outside.path(), content.path() / "linked", ec);
    if (ec) GTEST_SKIP() << "cannot make a link here: " << ec.message();
    LogCapture log;
    EXPECT_FALSE(TextResources::load(content.str(), "linked/secret.txt"));
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "outside the content folder"));
}

TEST(TextResources, BytesAreReadExactly) {
    testing_support::TempDir dir;
    // The length is given because a string built from the literal alone would stop at the zero
    // byte and hold just "a".
    const std::string bytes("a\0b\xff", 4);
    dir.write("Audio/raw.bin", bytes);
    auto read = TextResources::loadBytes(dir.str(), "Audio/raw.bin", 16);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    LogCapture log;
    EXPECT_FALSE(TextResources::loadBytes(dir.str(), "Audio/raw", 16))
        << "no extension guessing for bytes";
}

}  // namespace
