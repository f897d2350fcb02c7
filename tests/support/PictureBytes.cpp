/*
 * Makes picture files in memory for tests. pngClaiming builds a PNG chunk by chunk with whatever
 * size it is told, while encodedPicture has SDL_image write a real picture to a temporary folder
 * and reads it back.
 */
#include "support/PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "support/Headless.h"

namespace testing_support {

void put32(Bytes& b, std::uint32_t v) {
    // The cast keeps the low eight bits: 0x01020304 gives 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

namespace {

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The bracket is all ones when the low bit is set and zero otherwise, so the constant is
        // mixed in only then.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

void chunk(Bytes& b, const char* type, const Bytes& data) {
    put32(b, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so it starts here.
    const std::size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    put32(b, crc32(&b[start], b.size() - start));
}

}  // namespace

Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(b, "IHDR", ihdr);
    // These bytes stay the same whatever size the header claims.
    chunk(b, "IDAT", {0x78, 0x9c, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01});
    chunk(b, "IEND", {});
    return b;
}

Bytes encodedPicture(int w, int h, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60, 120, 230, 255));
    TempDir dir;
    const std::string file = dir.str() + (jpeg ? "/p.jpg" : "/p.png");
    const int rc = jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str());
    // Freed before rc is tested, so a failed save does not leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string asText(const Bytes& b) {
    return {b.begin(), b.end()};
}

}  // namespace testing_support
