// Reads a whole file into memory, with a size limit so that a huge or endless file (a
// device node, a file someone made by mistake) cannot take all memory. Only regular files
// are read: the file is opened without blocking, so a named pipe or a device in its place
// is refused at once instead of waiting forever for a writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct BinaryFileRead {
    enum class Status { Ok, Missing, TooLarge, Failed };

    Status status = Status::Failed;
    std::vector<std::uint8_t> bytes;  // Ok only
    std::string error;                // why, for TooLarge and Failed
};

class BinaryFile {
public:
    // Missing: nothing at path (or a link to nothing). Failed: not a regular file, or an
    // error on opening or reading (the text says which).
    [[nodiscard]] static BinaryFileRead read(const std::string& path, std::size_t maxBytes);
    // Writes bytes as the whole content of path (made or emptied first), checking every step
    // down to the close: a full disk is an error, not a short file reported as written.
    // Nothing, or the error. Not atomic (AtomicFile is); no folder is made.
    [[nodiscard]] static std::optional<std::string> write(const std::string& path,
                                                          std::span<const std::uint8_t> bytes);
    // Something (a file, a folder, a link, even a dangling one) has this name.
    [[nodiscard]] static bool exists(const std::string& path);
};

}  // namespace platform
