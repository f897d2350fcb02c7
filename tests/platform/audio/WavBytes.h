// PCM WAV files made in the test, so no binary sound files live in the repository.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace audio_test {

inline void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
inline void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// A tone of `seconds` at `rate` Hz with `channels` channels of `bits` (8 or 16) bits.
inline std::string wavBytes(int rate, int channels, int bits, double seconds) {
    const auto frames = static_cast<std::uint32_t>(std::lround(rate * seconds));
    const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(channels * bits / 8);
    const std::uint32_t data = frames * bytesPerFrame;
    std::string s = "RIFF";
    put32(s, 36 + data);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, static_cast<std::uint32_t>(channels));
    put32(s, static_cast<std::uint32_t>(rate));
    put32(s, static_cast<std::uint32_t>(rate) * bytesPerFrame);
    put16(s, bytesPerFrame);
    put16(s, static_cast<std::uint32_t>(bits));
    s += "data";
    put32(s, data);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const double v = std::sin(f * 2 * 3.14159265358979 * 440.0 / rate) * 0.5;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                s += static_cast<char>(static_cast<std::uint8_t>(128 + v * 127));
            else
                put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
        }
    }
    return s;
}

}  // namespace audio_test
