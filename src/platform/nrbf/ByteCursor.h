// A read position in a byte buffer that never reads past its end. A read that does not fit
// fails the cursor: it returns zeros and every later read fails too, so a caller can read a
// whole record and test ok() once. Integers are little-endian, as MS-NRBF stores them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) noexcept : bytes_(bytes) {}

    [[nodiscard]] bool ok() const noexcept { return !failed_; }
    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    // Bytes left to read; 0 once failed.
    [[nodiscard]] std::size_t remaining() const noexcept {
        return failed_ ? 0 : bytes_.size() - offset_;
    }
    [[nodiscard]] bool atEnd() const noexcept { return remaining() == 0; }

    std::uint8_t u8() noexcept;
    std::int32_t i32() noexcept;
    // The next n bytes as an integer, lowest byte first (n at most 8).
    std::uint64_t littleEndian(int n) noexcept;
    // A LengthPrefixedString: a 7-bit-per-byte length of at most 5 bytes, then that many bytes.
    std::string lengthPrefixedString();
    // Skips n bytes and returns where they start, or nothing (and fails) when they do not fit.
    std::optional<std::span<const std::uint8_t>> take(std::size_t n) noexcept;
    // The bytes read from offset start up to here.
    [[nodiscard]] std::span<const std::uint8_t> readSince(std::size_t start) const noexcept {
        return start <= offset_ ? bytes_.subspan(start, offset_ - start)
                                : std::span<const std::uint8_t>{};
    }
    // Marks the cursor failed, for callers that find a value they cannot accept.
    void fail() noexcept { failed_ = true; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace platform
