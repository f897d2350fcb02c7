#include "platform/AudioBackendDecode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace platform {
namespace {

int g_users = 0;
constexpr int kBufferSamples = 1024;       // about 23 ms: what a real device plays smoothly
constexpr int kSilentBufferSamples = 128;  // about 3 ms

}  // namespace

bool MixerDevice::acquire(bool silent, std::string& error) {
    if (g_users > 0) {
        ++g_users;
        return true;
    }
    // The hint is only needed while the audio subsystem starts; the environment variable of
    // the same name would otherwise win over a plain hint.
    if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) {
        error = SDL_GetError();
        return false;
    }
    // OGG decoding is loaded on demand; a failure here shows later as a clip that cannot be
    // decoded, with SDL_mixer's reason.
    Mix_Init(MIX_INIT_OGG);
    // The silent device's thread wakes once a buffer: a short one lets it be closed at once
    // (closing waits for the thread), and nothing is heard from it anyway.
    const int samples = silent ? kSilentBufferSamples : kBufferSamples;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, samples) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    ++g_users;
    return true;
}

void MixerDevice::release() noexcept {
    if (g_users == 0 || --g_users > 0) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerDevice::bytesPerSecond() noexcept {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (g_users == 0 || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

bool isWav(const std::vector<std::uint8_t>& bytes) noexcept {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

double wavLength(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return -1;
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        error = SDL_GetError();
        return -1;
    }
    SDL_FreeWAV(buffer);
    const double perSecond =
        static_cast<double>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (perSecond <= 0) {
        error = "the file gives no sample rate";
        return -1;
    }
    return length / perSecond;
}

Mix_Chunk* decodeChunk(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) error = Mix_GetError();
    return chunk;
}

double chunkLength(const Mix_Chunk& chunk) noexcept {
    const double perSecond = MixerDevice::bytesPerSecond();
    return perSecond > 0 ? chunk.alen / perSecond : 0;
}

}  // namespace platform
