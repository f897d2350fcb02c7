// Internal to the audio backends: the process's one SDL_mixer device and clip decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The mixer device is one per process; every backend alive shares it. The first to open it
// chooses the driver: the machine's sound device, or SDL's silent "dummy" driver (used to
// decode compressed files when there is no device to play them on).
class MixerDevice {
public:
    static constexpr int kChannels = 32;

    [[nodiscard]] static bool acquire(bool silent, std::string& error);
    static void release() noexcept;
    // Bytes of one second of mixed sound (rate x channels x bytes per sample); 0 when closed.
    [[nodiscard]] static double bytesPerSecond() noexcept;
};

// True for a RIFF/WAVE file.
[[nodiscard]] bool isWav(const std::vector<std::uint8_t>& bytes) noexcept;
// The length in seconds of a WAV file, read by SDL without any device; negative on error.
[[nodiscard]] double wavLength(const std::vector<std::uint8_t>& bytes, std::string& error);
// Decodes any format SDL_mixer reads (WAV, OGG, ...) into a chunk in the device's format;
// the device must be open. nullptr with the reason on error.
[[nodiscard]] Mix_Chunk* decodeChunk(const std::vector<std::uint8_t>& bytes, std::string& error);
// The chunk's length in seconds at the device's format.
[[nodiscard]] double chunkLength(const Mix_Chunk& chunk) noexcept;

}  // namespace platform
