#include "platform/BinaryFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

bool BinaryFile::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

BinaryFileRead BinaryFile::read(const std::string& path, std::size_t maxBytes) {
    BinaryFileRead result;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        result.status =
            errno == ENOENT ? BinaryFileRead::Status::Missing : BinaryFileRead::Status::Failed;
        result.error = path + ": " + std::strerror(errno);
        return result;
    }
    // Read in chunks up to one byte past the limit rather than trusting the size on disk,
    // which may change or be meaningless (pipes, device files).
    std::uint8_t chunk[16384];
    for (;;) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
        if (result.bytes.size() + n > maxBytes) {
            result.status = BinaryFileRead::Status::TooLarge;
            result.error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
            result.bytes.clear();
            std::fclose(f);
            return result;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
        if (n < sizeof chunk) break;
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        result.status = BinaryFileRead::Status::Failed;
        result.error = path + ": read error";
        result.bytes.clear();
        return result;
    }
    result.status = BinaryFileRead::Status::Ok;
    return result;
}

}  // namespace platform
