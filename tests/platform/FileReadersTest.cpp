// Every reader of files from outside the program (the save and settings files, language
// files, scene and template files, input scripts, pictures) takes regular files only, and
// no more of them than its cap: a named pipe in a file's place is refused at once instead of
// blocking the game forever, a device (endless /dev/zero) is refused unread, and so is a
// file past the cap, without reading it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "platform/BinaryFile.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/PictureDecoder.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/TextResources.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessEngine;

// One reader: reads the file at `path` (below `content`), true when it took it as good.
struct Reader {
    const char* name;
    const char* file;  // relative to the content folder
    std::size_t cap;
    std::function<bool(HeadlessEngine&, const std::string& path)> read;
};

const Reader kReaders[] = {
    {"BinaryFile (the save file)", "savedGames.gd", 1024,
     [](HeadlessEngine&, const std::string& path) {
         return platform::BinaryFile::read(path, 1024).status ==
                platform::BinaryFileRead::Status::Ok;
     }},
    {"SettingsStore", "settings.json", platform::SettingsStore::kMaxFileBytes,
     [](HeadlessEngine&, const std::string& path) {
         platform::LogCapture log;
         platform::SettingsStore store(path);
         return !log.hasContaining(platform::LogLevel::Error, "could not be read");
     }},
    {"TextResources (language files)", "Languages/english.json",
     platform::TextResources::kMaxTextBytes,
     [](HeadlessEngine& h, const std::string&) {
         return platform::TextResources::load(h.content().str(), "Languages/english").has_value();
     }},
    {"SceneLoader (scenes)", "scenes/S.json", platform::SceneLoader::kMaxFileBytes,
     [](HeadlessEngine& h, const std::string&) { return h->loadSceneNow("S"); }},
    {"SceneLoader (templates)", "Prefabs/T.json", platform::SceneLoader::kMaxFileBytes,
     [](HeadlessEngine& h, const std::string&) {
         h.writeScene("WithTemplate", R"({"objects": [{"template": "Prefabs/T"}]})");
         return h->loadSceneNow("WithTemplate");
     }},
    {"InputScript", "script.json", platform::InputScript::kMaxFileBytes,
     [](HeadlessEngine&, const std::string& path) {
         platform::InputScript script;
         std::string error;
         return script.load(path, error);
     }},
    {"PictureDecoder", "Pictures/p.png", platform::PictureDecoder::kMaxFileBytes,
     [](HeadlessEngine&, const std::string& path) {
         std::string error;
         SDL_Surface* s = platform::PictureDecoder::load(path, error);
         return s != nullptr;  // never decodes in these cases, so nothing to free
     }},
};

// Runs `read` on a thread and waits at most a few seconds; a reader stuck on opening the
// pipe is set free by opening its other end, so a failing test still ends.
bool readWithin(const std::function<bool()>& read, const std::string& fifo, bool& finished) {
    auto result = std::async(std::launch::async, read);
    finished = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return result.get();
}

}  // namespace

TEST(FileReaders, ANamedPipeInAFilesPlaceIsRefusedAtOnce) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.name);
        HeadlessEngine h;
        const fs::path path = h.content().path() / r.file;
        fs::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        bool finished = false;
        const bool took = readWithin([&] { return r.read(h, path.string()); }, path, finished);
        EXPECT_TRUE(finished) << "the reader blocked on the pipe";
        EXPECT_FALSE(took);
    }
}

TEST(FileReaders, ADeviceOrAFilePastTheCapIsRefusedUnread) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.name);
        HeadlessEngine h;
        const fs::path path = h.content().path() / r.file;
        fs::create_directories(path.parent_path());
        // A sparse file one byte past the cap: nothing is written, so reading it would be
        // the only way to spend time or memory on it.
        { std::ofstream(path, std::ios::binary) << ""; }
        fs::resize_file(path, r.cap + 1);
        EXPECT_FALSE(r.read(h, path.string())) << "past the cap";

        fs::remove(path);
        fs::create_symlink("/dev/zero", path);
        EXPECT_FALSE(r.read(h, path.string())) << "an endless device";
    }
}

TEST(FileReaders, BinaryFileSaysWhy) {
    testing_support::TempDir dir;
    const std::string fifo = dir.str() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    using Status = platform::BinaryFileRead::Status;
    const struct {
        std::string path;
        Status status;
        const char* says;
    } cases[] = {
        {dir.str() + "/none", Status::Missing, "No such file"},
        {fifo, Status::Failed, "not a regular file"},
        {dir.str(), Status::Failed, "not a regular file"},
        {"/dev/zero", Status::Failed, "not a regular file"},
        {dir.write("big", std::string(2000, 'x')).string(), Status::TooLarge, "larger than 1024"},
        {dir.write("ok", "abc").string(), Status::Ok, ""},
    };
    for (const auto& c : cases) {
        platform::BinaryFileRead read = platform::BinaryFile::read(c.path, 1024);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(read.bytes.size(), c.status == Status::Ok ? 3u : 0u) << c.path;
    }
}
