// The length of an Ogg Vorbis file, read from its headers without decoding it: the sample
// rate from the identification header of the first page, the number of samples from the
// granule position of the stream's last page. Headless runs learn every clip's length this way
// (a level names dozens of clips, and decoding them all took most of a level's load).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class OggVorbisLength {
public:
    // True when the bytes start like an Ogg stream ("OggS").
    [[nodiscard]] static bool isOgg(const std::vector<std::uint8_t>& bytes) noexcept;
    // Seconds, or a negative value with the reason in `error` when the headers do not say
    // (not Vorbis, cut short, no last page with a position): the caller may still decode it.
    [[nodiscard]] static double read(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace platform
