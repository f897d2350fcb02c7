/*
 * Decodes integers and strings from a byte buffer on top of one bounds check. Each read ends in
 * take, which moves the offset only when the bytes fit and otherwise marks the cursor failed; the
 * decoders then return zero or an empty string.
 */
#include "platform/nrbf/ByteCursor.h"

namespace platform {

std::optional<std::span<const std::uint8_t>> ByteCursor::take(std::size_t n) noexcept {
    // Comparing n with what is left, instead of adding it to the offset, cannot overflow for a
    // huge n.
    if (n > remaining()) {
        failed_ = true;
        return std::nullopt;
    }
    auto part = bytes_.subspan(offset_, n);
    offset_ += n;
    return part;
}

std::uint8_t ByteCursor::u8() noexcept {
    auto b = take(1);
    return b ? (*b)[0] : 0;
}

std::uint64_t ByteCursor::littleEndian(int n) noexcept {
    if (n < 0 || n > 8) {
        failed_ = true;
        return 0;
    }
    auto b = take(static_cast<std::size_t>(n));
    if (!b) return 0;
    std::uint64_t v = 0;
    // Works from the highest byte down: 01 02 gives 0x02, then 0x0201 = 513.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | (*b)[static_cast<std::size_t>(i)];
    return v;
}

std::int32_t ByteCursor::i32() noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4)));
}

std::string ByteCursor::lengthPrefixedString() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = u8();
        if (!ok()) return {};
        if (i == 4) {
            // The fifth byte holds the top bits of a 31-bit length: only 0..7 fit, and it ends the
            // length.
            if (b > 0x07) {
                fail();
                return {};
            }
            length |= static_cast<std::uint32_t>(b) << 28;
            break;
        }
        // Low seven bits first: ac 02 gives 0x2c + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    auto text = take(length);
    if (!text) return {};
    return std::string(text->begin(), text->end());
}

}  // namespace platform
