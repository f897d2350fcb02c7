// The background writer: writes land in the order asked, the newest content of a file is the
// one that lands, outcomes come back on the thread that delivers them, and flush waits for
// everything asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/BackgroundWriter.h"
#include "support/Headless.h"

using platform::AtomicFile;
using platform::BackgroundWriter;

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Holds the writer inside its first write (just before the rename) until released.
std::atomic<bool> holding{false};
std::atomic<bool> held{false};
void holdBeforeRename() {
    held = true;
    while (holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class BackgroundWriterTest : public ::testing::Test {
protected:
    void TearDown() override {
        holding = false;
        BackgroundWriter::flush();
        AtomicFile::setBeforeRenameHook(nullptr);
    }
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(BackgroundWriterTest, TheNewestContentLandsAndEveryCallerHearsOfIt) {
    const std::string path = dir.str() + "/f";
    holding = true;
    held = false;
    AtomicFile::setBeforeRenameHook(holdBeforeRename);
    std::vector<std::string> outcomes;
    const std::thread::id main = std::this_thread::get_id();
    auto note = [&](const char* who) {
        return [&, who](const std::optional<std::string>& error) {
            EXPECT_EQ(std::this_thread::get_id(), main) << "outcomes come on the delivering thread";
            outcomes.push_back(std::string(who) + (error ? ": " + *error : ": ok"));
        };
    };
    BackgroundWriter::write(path, bytesOf("first"), note("first"));
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The first is in flight; these wait, and each replaces the one before.
    BackgroundWriter::write(path, bytesOf("second"), note("second"));
    BackgroundWriter::write(path, bytesOf("third"), note("third"));
    EXPECT_TRUE(BackgroundWriter::busy());
    BackgroundWriter::deliver();
    EXPECT_TRUE(outcomes.empty()) << "nothing has finished";
    AtomicFile::setBeforeRenameHook(nullptr);
    holding = false;
    BackgroundWriter::flush();
    EXPECT_FALSE(BackgroundWriter::busy());
    EXPECT_EQ(contents(path), "third");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"first: ok", "second: ok", "third: ok"}));
}

TEST_F(BackgroundWriterTest, WritesOfDifferentFilesAllLandAndFailuresAreReported) {
    std::optional<std::string> failure;
    int done = 0;
    for (int i = 0; i < 20; ++i)
        BackgroundWriter::write(dir.str() + "/f" + std::to_string(i % 4),
                                bytesOf(std::to_string(i)),
                                [&](const std::optional<std::string>&) { ++done; });
    BackgroundWriter::write(dir.str() + "/missing/f", bytesOf("x"),
                            [&](const std::optional<std::string>& error) { failure = error; });
    BackgroundWriter::flush();
    EXPECT_EQ(done, 20);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(contents(dir.str() + "/f" + std::to_string(f)), std::to_string(16 + f));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("missing/f"), std::string::npos) << *failure;
}

// A program that ends without flushing (no engine) still finds its last write on disk.
TEST_F(BackgroundWriterTest, AWriteAskedForAtExitLandsBeforeTheProcessEnds) {
    const std::string path = dir.str() + "/f";
    EXPECT_EXIT(
        {
            for (int i = 0; i <= 50; ++i)
                BackgroundWriter::write(path, bytesOf("n" + std::to_string(i)));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(path), "n50");
}
