#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Set by tests on the main thread, read by the writer thread.
std::atomic<AtomicFile::BeforeRenameHook> beforeRename{nullptr};
// Set once at start by a browser build, before anything is written.
std::atomic<AtomicFile::AfterWriteHook> afterWrite{nullptr};

std::string failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void AtomicFile::setBeforeRenameHook(BeforeRenameHook hook) noexcept {
    beforeRename = hook;
}

void AtomicFile::setAfterWriteHook(AfterWriteHook hook) noexcept {
    afterWrite = hook;
}

std::optional<std::string> AtomicFile::write(const std::string& path,
                                             std::span<const std::uint8_t> bytes) {
    const std::string temporary = temporaryPath(path);
    // A temporary file left by a crash is removed first. Removing a name never touches what a
    // link there points to, and the file is then made new: O_EXCL fails on anything that has
    // the name by then (a link planted in between included), and O_NOFOLLOW never writes
    // through a link. So no planted link can send the record over another file.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return failure("cannot remove the old", temporary);
    int fd = ::open(temporary.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot create", temporary);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        std::string error = failure("cannot write", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::close(fd) != 0) {
        std::string error = failure("cannot close", temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    if (BeforeRenameHook hook = beforeRename.load()) hook();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = failure("cannot replace", path);
        ::unlink(temporary.c_str());
        return error;
    }
    // Without this the rename may be lost on power failure even though the data is on disk.
    // A folder that cannot be opened or flushed leaves the new file in place, so it is not
    // reported as a failure.
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    if (AfterWriteHook hook = afterWrite.load()) hook(path);
    return std::nullopt;
}

}  // namespace platform
