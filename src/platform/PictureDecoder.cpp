#include "platform/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/BinaryFile.h"

namespace platform {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t bigEndian16(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
}

// The first chunk of a PNG is IHDR: length 13, then width and height.
std::optional<PictureDecoder::Header> pngHeader(std::span<const std::uint8_t> b,
                                                std::string& error) {
    if (b.size() < 24 || bigEndian32(&b[8]) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' ||
        b[15] != 'R') {
        error = "a PNG without its IHDR header";
        return std::nullopt;
    }
    return PictureDecoder::Header{PictureDecoder::Format::Png, bigEndian32(&b[16]),
                                  bigEndian32(&b[20])};
}

// Every chunk must lie inside the file, up to the end chunk. SDL_image's reader ignores a
// short read, so libpng, asked to skip or checksum a chunk that claims two gigabytes, works
// through stale buffers for minutes; checked here, it only ever reads real bytes.
bool pngChunksFit(std::span<const std::uint8_t> b, std::string& error) {
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::uint32_t length = bigEndian32(&b[at]);
        if (length > 0x7fffffffu || length > b.size() - at - 12) {
            error = "a PNG chunk runs past the end of the file";
            return false;
        }
        const bool end =
            b[at + 4] == 'I' && b[at + 5] == 'E' && b[at + 6] == 'N' && b[at + 7] == 'D';
        at += 12 + length;
        if (end) return true;
    }
    error = "a PNG cut short (no end chunk)";
    return false;
}

// Walks the markers after SOI up to the first start-of-frame, which holds the size. Every
// marker length is checked against the bytes left, so the walk ends within the file.
std::optional<PictureDecoder::Header> jpegHeader(std::span<const std::uint8_t> b,
                                                 std::string& error) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) break;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;  // markers without a length
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) break;  // end of image, or the scan before a frame
        const std::uint32_t length = bigEndian16(&b[at + 2]);
        if (length < 2 || at + 2 + length > b.size()) break;
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7) break;
            return PictureDecoder::Header{PictureDecoder::Format::Jpeg, bigEndian16(&b[at + 7]),
                                          bigEndian16(&b[at + 5])};
        }
        at += 2 + length;
    }
    error = "a JPEG without a readable frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureDecoder::Header> PictureDecoder::readHeader(
    std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() >= 8 && std::equal(bytes.begin(), bytes.begin() + 8, kPngSignature))
        return pngHeader(bytes, error);
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return jpegHeader(bytes, error);
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

SDL_Surface* PictureDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return nullptr;
    }
    std::optional<Header> header = readHeader(bytes, error);
    if (!header) return nullptr;
    if (header->width == 0 || header->height == 0 || header->width > kMaxSide ||
        header->height > kMaxSide || std::uint64_t{header->width} * header->height > kMaxPixels) {
        error = "a picture of " + std::to_string(header->width) + " x " +
                std::to_string(header->height) + " pixels (at most " + std::to_string(kMaxSide) +
                " a side and " + std::to_string(kMaxPixels) + " in all)";
        return nullptr;
    }
    if (header->format == Format::Png && !pngChunksFit(bytes, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* s = header->format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    // The decoder's own reading of the size, should it differ from the header's.
    if (s->w <= 0 || s->h <= 0 || static_cast<std::uint32_t>(s->w) > kMaxSide ||
        static_cast<std::uint32_t>(s->h) > kMaxSide) {
        SDL_FreeSurface(s);
        error = "the decoded picture is larger than its header said";
        return nullptr;
    }
    return s;
}

SDL_Surface* PictureDecoder::load(const std::string& path, std::string& error) {
    BinaryFileRead file = BinaryFile::read(path, kMaxFileBytes);
    if (file.status != BinaryFileRead::Status::Ok) {
        error =
            file.status == BinaryFileRead::Status::Missing ? path + ": no such file" : file.error;
        return nullptr;
    }
    SDL_Surface* s = decode(file.bytes, error);
    if (!s) error = path + ": " + error;
    return s;
}

}  // namespace platform
