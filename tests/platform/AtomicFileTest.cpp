/*
 * Checks that a file is replaced as a whole or not at all. AtomicFile writes the new bytes to a
 * temporary path beside the target and then renames it into place, returning an error text on
 * failure and nullopt on success. The tests look at both paths after a success, a failure, a
 * process that ends just before the rename, and a link already standing at the temporary path. The
 * hook used for the ending process is shared static state and has to be cleared again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/AtomicFile.h"
#include "support/Headless.h"

using platform::AtomicFile;

namespace {

// Reads in binary so that the bytes are compared unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only a view of the string's bytes. A temporary passed in the same call lives until that call's
// full expression ends, but the span must not be kept longer.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

TEST(AtomicFile, CreatesAndReplacesWithoutLeavingATemporaryFile) {
    testing_support::TempDir dir;
    const std::string path = dir.str() + "/f";
    // The first content has 21 bytes and the second 6, so writing over the old file without
    // shortening it would leave a visible tail.
    ASSERT_EQ(AtomicFile::write(path, bytesOf("first, longer content")), std::nullopt);
    ASSERT_EQ(AtomicFile::write(path, bytesOf("second")), std::nullopt);
    EXPECT_EQ(contents(path), "second");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(path)));
    ASSERT_EQ(AtomicFile::write(path, bytesOf("")), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(AtomicFile, AFailedWriteLeavesNothingBehind) {
    testing_support::TempDir dir;
    auto error = AtomicFile::write(dir.str() + "/missing/f", bytesOf("x"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("missing/f"), std::string::npos) << *error;

    // Renaming over a folder fails: the folder and its content stay, the temporary file goes.
    std::filesystem::create_directory(dir.str() + "/folder");
    // The unnamed stream is destroyed at the end of the statement, which closes the file and puts
    // its text on disk before the next write.
    std::ofstream(dir.str() + "/folder/inside") << "kept";
    EXPECT_TRUE(AtomicFile::write(dir.str() + "/folder", bytesOf("x")));
    EXPECT_EQ(contents(dir.str() + "/folder/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(dir.str() + "/folder")));
}

TEST(AtomicFile, ACrashBeforeTheRenameKeepsTheOldContent) {
    testing_support::TempDir dir;
    const std::string path = dir.str() + "/f";
    ASSERT_EQ(AtomicFile::write(path, bytesOf("old")), std::nullopt);
    // EXPECT_EXIT runs its statement in a child process, which inherits this hook and ends there
    // without cleaning up. The parent keeps running with the hook still set, so it is cleared
    // before the checks.
    AtomicFile::setBeforeRenameHook([] { std::_Exit(0); });
    EXPECT_EXIT((void)AtomicFile::write(path, bytesOf("new")), testing::ExitedWithCode(0), "");
    AtomicFile::setBeforeRenameHook(nullptr);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(contents(AtomicFile::temporaryPath(path)), "new")
        << "the new bytes were complete on disk";
}

// A temporary file planted as a link (to a file, to nothing, to a folder) is never written
// through: the link goes, what it points to stays as it was, and the write lands.
TEST(AtomicFile, APlantedTemporaryLinkIsNotFollowed) {
    testing_support::TempDir dir;
    const std::string path = dir.str() + "/f";
    const std::string victim = dir.write("victim", "precious").string();
    const std::string folder = dir.str() + "/folder";
    std::filesystem::create_directory(folder);
    for (const std::string& target : {victim, dir.str() + "/nothing", folder}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(AtomicFile::temporaryPath(path));
        std::filesystem::create_symlink(target, AtomicFile::temporaryPath(path));
        ASSERT_EQ(AtomicFile::write(path, bytesOf("record")), std::nullopt);
        EXPECT_EQ(contents(path), "record");
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        // symlink_status looks at the link itself. A plain exists() follows it and would report a
        // link to nothing as absent.
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(AtomicFile::temporaryPath(path))));
    }
    EXPECT_EQ(contents(victim), "precious");
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "/nothing"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
