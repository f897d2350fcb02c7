// Pictures are decoded only after their file size and the width and height their header
// claims are checked: a tiny file claiming a huge picture is refused before any memory goes
// to it, whether it comes from the content folder or from bytes (a downloaded picture).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/PictureDecoder.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "support/Headless.h"
#include "support/PictureBytes.h"

namespace {

using platform::PictureDecoder;
using testing_support::Bytes;
using testing_support::encodedPicture;
using testing_support::pngClaiming;
using testing_support::put32;

// A JPEG start with an application segment, then a frame header claiming the size.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
    // One list, not appended pieces: GCC 12 at -O3 takes an insert into the 8-byte start
    // for a write past its end.
    const auto byte = [](unsigned v) { return static_cast<std::uint8_t>(v); };
    Bytes b = {0xff,         0xd8,
               0xff,         0xe0,
               0x00,         0x04,
               'J',          'F',
               0xff,         0xc0,
               0x00,         0x0b,
               0x08,         byte(height >> 8u),
               byte(height), byte(width >> 8u),
               byte(width),  0x01,
               0x01,         0x11,
               0x00,         0xff,
               0xd9};
    return b;
}

}  // namespace

TEST(PictureDecoder, DecodesPngAndJpegWithinTheBounds) {
    for (bool jpeg : {false, true}) {
        const Bytes bytes = encodedPicture(40, 24, jpeg);
        ASSERT_FALSE(bytes.empty()) << IMG_GetError();
        std::string error;
        auto header = PictureDecoder::readHeader(bytes, error);
        ASSERT_TRUE(header) << error;
        EXPECT_EQ(header->format,
                  jpeg ? PictureDecoder::Format::Jpeg : PictureDecoder::Format::Png);
        EXPECT_EQ(header->width, 40u);
        EXPECT_EQ(header->height, 24u);
        SDL_Surface* s = PictureDecoder::decode(bytes, error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->w, 40);
        EXPECT_EQ(s->h, 24);
        SDL_FreeSurface(s);
    }
}

TEST(PictureDecoder, RefusesWhatItShouldNotDecode) {
    Bytes cut = encodedPicture(40, 24, false);
    cut.resize(cut.size() / 2);
    const Bytes bmp = {'B', 'M', 0x3a, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
    // What the fuzzer found: a chunk of 256 MB in a file of a few hundred bytes kept libpng
    // busy (SDL_image's reader ignores the short reads) for longer than the fuzzer waits.
    Bytes pngWithoutEnd = pngClaiming(16, 16);
    pngWithoutEnd.resize(pngWithoutEnd.size() - 12);  // the IEND chunk
    Bytes hugeChunk = pngClaiming(16, 16);
    hugeChunk.resize(33);  // signature and IHDR
    put32(hugeChunk, 268435462);
    hugeChunk.insert(hugeChunk.end(), {'b', 'K', 'G', 'D', 0, 1, 2, 3});
    const struct {
        const char* what;
        Bytes bytes;
        const char* says;
    } cases[] = {
        {"a 100-byte PNG claiming 60000 x 60000", pngClaiming(60000, 60000), "60000 x 60000"},
        {"a PNG wider than a side may be", pngClaiming(PictureDecoder::kMaxSide + 1, 1),
         "8193 x 1"},
        {"a PNG of more pixels than allowed", pngClaiming(8192, 8192), "8192 x 8192"},
        {"a PNG of no pixels", pngClaiming(0, 10), "0 x 10"},
        {"a JPEG claiming 60000 x 60000", jpegClaiming(60000, 60000), "60000 x 60000"},
        {"a JPEG with no frame header", {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x40}, "frame header"},
        {"a PNG signature alone", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "IHDR"},
        {"another format", bmp, "not a PNG or JPEG"},
        {"nothing", {}, "not a PNG or JPEG"},
        {"a PNG cut in half", cut, "past the end"},
        {"a PNG without its end", pngWithoutEnd, "cut short"},
        {"a PNG chunk claiming more than the file holds", hugeChunk, "past the end"},
    };
    for (const auto& c : cases) {
        std::string error;
        SDL_Surface* s = PictureDecoder::decode(c.bytes, error);
        EXPECT_EQ(s, nullptr) << c.what;
        if (s) SDL_FreeSurface(s);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The renderer's pictures (content files and downloaded bytes) go through the decoder.
TEST(PictureDecoder, TheRendererRefusesAPictureBombFromAFileOrFromBytes) {
    testing_support::HeadlessEngine h;
    const Bytes bomb = pngClaiming(60000, 60000);
    h.content().write("Pictures/bomb.png", std::string(bomb.begin(), bomb.end()));
    std::string error;
    auto target = platform::RenderTarget::offscreen(64, 64, error);
    ASSERT_NE(target, nullptr) << error;
    auto& renderer =
        h->addModule<platform::Renderer>(h.engine(), platform::RenderSettings{}, std::move(target));
    platform::LogCapture log;
    platform::Vec2 size = renderer.pictureSize("Pictures/bomb.png");
    EXPECT_EQ(size.x, 0);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "60000 x 60000"));
    EXPECT_FALSE(renderer.addPicture("downloaded", bomb.data(), bomb.size()));
    const Bytes good = encodedPicture(16, 8, false);
    EXPECT_TRUE(renderer.addPicture("downloaded", good.data(), good.size()));
    size = renderer.pictureSize("downloaded");
    EXPECT_EQ(size.x, 16);
    EXPECT_EQ(size.y, 8);
}
