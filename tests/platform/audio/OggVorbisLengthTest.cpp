// Clip lengths read from Ogg Vorbis headers: the same as decoding says, for every clip the game
// ships, and nothing made up for a file that does not say.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/AudioBackendDecode.h"
#include "platform/OggVorbisLength.h"
#include "support/Headless.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::OggVorbisLength;

Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::filesystem::path> gameOggs() {
    std::vector<std::filesystem::path> out;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(testing_support::projectContentDir()))
        if (e.is_regular_file() && e.path().extension() == ".ogg") out.push_back(e.path());
    return out;
}

TEST(OggVorbisLength, EveryClipOfTheGameHasTheLengthItDecodesTo) {
    std::string error;
    ASSERT_TRUE(platform::MixerDevice::acquire(true, error)) << error;
    const auto files = gameOggs();
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        const Bytes b = readFile(f);
        std::string why;
        const double fromHeaders = OggVorbisLength::read(b, why);
        Mix_Chunk* chunk = platform::decodeChunk(b, why);
        ASSERT_NE(chunk, nullptr) << f << ": " << why;
        const double decoded = platform::chunkLength(*chunk);
        Mix_FreeChunk(chunk);
        // SDL_mixer's decoder can leave out the last part of a block of 1024 samples (23 ms);
        // the headers give the whole stream.
        EXPECT_NEAR(fromHeaders, decoded, 0.024) << f;
        EXPECT_GE(fromHeaders, decoded - 0.001) << f;
    }
    platform::MixerDevice::release();
}

TEST(OggVorbisLength, AFileThatDoesNotSayGivesNoLength) {
    const auto files = gameOggs();
    ASSERT_FALSE(files.empty());
    // The longest clip: several audio pages.
    const auto longest =
        std::max_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
            return std::filesystem::file_size(a) < std::filesystem::file_size(b);
        });
    const Bytes good = readFile(*longest);
    ASSERT_GT(good.size(), 200u);
    std::string error;
    const double whole = OggVorbisLength::read(good, error);
    ASSERT_GT(whole, 0);

    struct Case {
        const char* what;
        Bytes bytes;
        bool hasLength;
    };
    // The first page's data (the identification packet) starts after its segment table.
    const std::size_t packet = 27 + good[26];
    Bytes notVorbis = good;
    std::memcpy(&notVorbis[packet + 1], "opusxx", 6);  // the codec's name
    Bytes noRate = good;
    std::fill_n(noRate.begin() + static_cast<std::ptrdiff_t>(packet) + 12, 4, 0);  // the rate
    const std::size_t firstPage = packet + 30;
    const Case cases[] = {
        {"empty", {}, false},
        {"only the capture pattern", {'O', 'g', 'g', 'S'}, false},
        {"not an Ogg file", Bytes(100, 7), false},
        {"another codec", notVorbis, false},
        {"a sample rate of zero", noRate, false},
        {"cut after the first page", Bytes(good.begin(), good.begin() + firstPage), false},
        {"the last page cut short: an earlier page still says", Bytes(good.begin(), good.end() - 3),
         true},
    };
    for (const Case& c : cases) {
        std::string why;
        const double length = OggVorbisLength::read(c.bytes, why);
        if (c.hasLength) {
            EXPECT_GT(length, 0) << c.what;
            EXPECT_LE(length, whole) << c.what;
        } else {
            EXPECT_LT(length, 0) << c.what;
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

}  // namespace
