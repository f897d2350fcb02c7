// Turns the bytes of a picture file (PNG or JPEG) into pixels, refusing anything that could
// take more than a picture's fair share of memory or time: the file size and the width and
// height the header claims are checked before the decoder sees a byte, since a 100-byte PNG
// may claim 60000 x 60000 pixels (14 GB). Content pictures and downloaded ones (the
// catalogue's app pictures) both come through here, so one set of bounds holds for all.
//
// Only PNG and JPEG are decoded, told apart by their first bytes (never by the name), so a
// file cannot steer the data to another of SDL_image's decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct SDL_Surface;

namespace platform {

class PictureDecoder {
public:
    enum class Format { Png, Jpeg };
    struct Header {
        Format format = Format::Png;
        std::uint32_t width = 0, height = 0;
    };

    // The bounds: well above the game's largest picture (1920 x 360) and a phone's screen,
    // far below what would exhaust a small device (16 M pixels is 64 MB decoded).
    static constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

    // The format and size the file claims, without decoding; nothing (and `error` says why)
    // for anything but a PNG or JPEG header that can be read.
    [[nodiscard]] static std::optional<Header> readHeader(std::span<const std::uint8_t> bytes,
                                                          std::string& error);

    // Decoded pixels (the caller frees the surface), or nullptr and `error` when the file is
    // too large, not a PNG or JPEG, claims a size past the bounds, is a PNG whose chunks do
    // not all lie inside the file (cut short, or a chunk claiming more than there is: the
    // decoder would spend minutes on it), or does not decode.
    [[nodiscard]] static SDL_Surface* decode(std::span<const std::uint8_t> bytes,
                                             std::string& error);

    // A file read with the same bounds (a regular file of at most kMaxFileBytes), decoded.
    [[nodiscard]] static SDL_Surface* load(const std::string& path, std::string& error);
};

}  // namespace platform
