// The headless backend: no sound comes out, but clips keep their real lengths, so timing that
// depends on a clip (a voice line, a click before a scene change) is the same as with a device.
#include <SDL_mixer.h>

#include "platform/AudioBackend.h"
#include "platform/AudioBackendDecode.h"
#include "platform/AudioClip.h"
#include "platform/OggVorbisLength.h"

namespace platform {
namespace {

class HeadlessAudioBackend final : public AudioBackend {
public:
    ~HeadlessAudioBackend() override {
        if (mixerOpen_) MixerDevice::release();
    }

    [[nodiscard]] const char* name() const noexcept override { return "headless"; }

    std::shared_ptr<AudioClip> decode(const std::string& path,
                                      const std::vector<std::uint8_t>& bytes,
                                      std::string& error) override {
        double length = -1;
        if (isWav(bytes)) {
            // WAV needs no device at all.
            length = wavLength(bytes, error);
        } else if (OggVorbisLength::isOgg(bytes) &&
                   (length = OggVorbisLength::read(bytes, error)) >= 0) {
            // Ogg Vorbis: the length is in its headers, nothing to decode.
        } else {
            // Compressed formats are decoded by SDL_mixer, which needs an open device: the
            // silent one, opened the first time such a file comes.
            if (!mixerOpen_ && !MixerDevice::acquire(true, error)) return nullptr;
            mixerOpen_ = true;
            if (Mix_Chunk* chunk = decodeChunk(bytes, error)) {
                length = chunkLength(*chunk);
                Mix_FreeChunk(chunk);
            }
        }
        if (length < 0) return nullptr;
        return std::make_shared<AudioClip>(AudioClip::nameFromPath(path), path,
                                           static_cast<float>(length), nullptr);
    }

    int start(const AudioClip&, bool, float) override { return kNoChannel; }
    void stop(int) override {}
    void release(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}

private:
    bool mixerOpen_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeHeadlessAudioBackend() {
    return std::make_unique<HeadlessAudioBackend>();
}

}  // namespace platform
