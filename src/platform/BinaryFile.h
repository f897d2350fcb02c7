// Reads a whole file into memory, with a size limit so that a huge or endless file (a
// device node, a file someone made by mistake) cannot take all memory.
#pragma once

#include <cstddef>
#include <cstdint>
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
    [[nodiscard]] static BinaryFileRead read(const std::string& path, std::size_t maxBytes);
    [[nodiscard]] static bool exists(const std::string& path);
};

}  // namespace platform
