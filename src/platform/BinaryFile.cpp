/*
 * Moves whole files between disk and memory with plain POSIX calls and keeps no state between
 * calls. Reading and writing both open a descriptor, loop because one system call may handle only
 * part of the data, and close the descriptor before returning. Errors come back as text built from
 * the path and errno.
 */
#include "platform/BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Call this straight after the failed call, before close() or another call can overwrite errno.
std::string failure(const std::string& path) {
    return path + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> BinaryFile::write(const std::string& path,
                                             std::span<const std::uint8_t> bytes) {
    // O_TRUNC empties an existing file at once, so a later error leaves partial content behind. An
    // empty span skips the loop and leaves an empty file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return failure(path);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it gets its own text and ends the loop instead of
        // repeating forever.
        if (n <= 0) {
            std::string error = n < 0 ? failure(path) : path + ": nothing written";
            ::close(fd);
            return error;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0) return failure(path);
    return std::nullopt;
}

bool BinaryFile::exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

BinaryFileRead BinaryFile::read(const std::string& path, std::size_t maxBytes) {
    BinaryFileRead result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.status =
            errno == ENOENT ? BinaryFileRead::Status::Missing : BinaryFileRead::Status::Failed;
        result.error = failure(path);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // The status is still its default, Failed, here and in the other early returns that do not
        // set it.
        result.error = failure(path);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = path + ": not a regular file";
        ::close(fd);
        return result;
    }
    auto tooLarge = [&] {
        result.status = BinaryFileRead::Status::TooLarge;
        result.error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
        result.bytes.clear();
        ::close(fd);
        return result;
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
    // Read up to one byte past the limit rather than trusting the size, which may change
    // while the file is read.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = failure(path);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        // With a limit of 100, a file of exactly 100 bytes passes and the next read ends the loop;
        // one that has grown to 101 is refused.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    result.status = BinaryFileRead::Status::Ok;
    return result;
}

}  // namespace platform
