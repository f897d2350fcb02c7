// The sound device through SDL2_mixer: one mixer channel per sound that plays. Music is an
// ordinary looping channel, so a voice line and the music mix with each other.
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "platform/AudioBackend.h"
#include "platform/AudioBackendDecode.h"
#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace platform {
namespace {

int mixVolume(float volume) {
    // Written as a negated test so that NaN, like zero and negative volumes, gives 0 and never
    // reaches lround. Between the ends the volume is scaled and rounded: 0.5 of MIX_MAX_VOLUME
    // (128) gives 64.
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerAudioBackend final : public AudioBackend {
public:
    ~MixerAudioBackend() override {
        // Only channels this backend still owns are cut here, since the device may be shared with
        // other backends. The device is let go last because halting needs it open.
        for (int ch = 0; ch < MixerDevice::kChannels; ++ch)
            if (owned_[static_cast<std::size_t>(ch)]) Mix_HaltChannel(ch);
        MixerDevice::release();
    }

    [[nodiscard]] const char* name() const noexcept override { return "SDL_mixer"; }

    std::shared_ptr<AudioClip> decode(const std::string& path,
                                      const std::vector<std::uint8_t>& bytes,
                                      std::string& error) override {
        Mix_Chunk* chunk = decodeChunk(bytes, error);
        if (!chunk) return nullptr;
        const double length = chunkLength(*chunk);
        // The deleter frees the chunk when the last holder of the sound lets go, so the clip needs
        // to know nothing of SDL_mixer.
        std::shared_ptr<void> sound(chunk,
                                    [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
        return std::make_shared<AudioClip>(AudioClip::nameFromPath(path), path,
                                           static_cast<float>(length), std::move(sound));
    }

    int start(const AudioClip& clip, bool loop, float volume) override {
        auto* chunk = static_cast<Mix_Chunk*>(clip.sound());
        if (!chunk) return kNoChannel;
        const int ch = freeChannel();
        if (ch == kNoChannel) {
            // Logged once in the backend's life; the flag is never reset.
            if (!warnedFull_)
                Log::warning("Audio: every mixer channel is in use; a sound stays silent");
            warnedFull_ = true;
            return kNoChannel;
        }
        // Set before playing, because a mixer channel keeps the volume of its previous sound and
        // the first samples would otherwise come out at that level.
        Mix_Volume(ch, mixVolume(volume));
        // Loop count -1 repeats until halted, 0 plays once. If the channel still plays an old
        // tail, this replaces it.
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            Log::warning(std::string("Audio: cannot play '") + clip.name() +
                         "': " + Mix_GetError());
            return kNoChannel;
        }
        // Marked only after playing succeeded, so a failed start leaves the channel free.
        owned_[static_cast<std::size_t>(ch)] = true;
        return ch;
    }

    void stop(int channel) override {
        if (!valid(channel)) return;
        Mix_HaltChannel(channel);
        owned_[static_cast<std::size_t>(channel)] = false;
    }
    void release(int channel) override {
        // No halt here: the tail plays on until it ends or start() takes the channel.
        if (valid(channel)) owned_[static_cast<std::size_t>(channel)] = false;
    }
    void pause(int channel) override {
        if (valid(channel)) Mix_Pause(channel);
    }
    void resume(int channel) override {
        if (valid(channel)) Mix_Resume(channel);
    }
    void setVolume(int channel, float volume) override {
        if (valid(channel)) Mix_Volume(channel, mixVolume(volume));
    }

private:
    [[nodiscard]] static bool valid(int channel) noexcept {
        return channel >= 0 && channel < MixerDevice::kChannels;
    }
    // A channel nobody owns, preferring one that has gone quiet over one still playing out
    // the tail of a finished sound.
    int freeChannel() const {
        // With channel 0 owned, 1 playing out a tail and 2 quiet, the result is 2; were 2 owned
        // and no other quiet, it would be 1.
        int fallback = kNoChannel;
        for (int ch = 0; ch < MixerDevice::kChannels; ++ch) {
            if (owned_[static_cast<std::size_t>(ch)]) continue;
            if (!Mix_Playing(ch)) return ch;
            if (fallback == kNoChannel) fallback = ch;
        }
        return fallback;
    }

    // Indexed by mixer channel. An entry stays true after its sound ends, until stop() or
    // release() clears it.
    std::array<bool, MixerDevice::kChannels> owned_{};
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerAudioBackend(std::string& error) {
    // Pairs with the one release in the destructor, so the backend is built only once the device
    // is held.
    if (!MixerDevice::acquire(false, error)) return nullptr;
    return std::make_unique<MixerAudioBackend>();
}

}  // namespace platform
