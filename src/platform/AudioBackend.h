// Internal to the engine: what the AudioSystem asks of a sound device. The AudioSystem keeps
// every player's state and timing itself; a backend only decodes files and mirrors starts,
// stops, pauses and volumes onto real channels (or onto nothing, headless).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;

class AudioBackend {
public:
    static constexpr int kNoChannel = -1;

    virtual ~AudioBackend() = default;
    [[nodiscard]] virtual const char* name() const noexcept = 0;
    // A clip from a file's bytes; nullptr with the reason in `error` when it cannot be read.
    virtual std::shared_ptr<AudioClip> decode(const std::string& path,
                                              const std::vector<std::uint8_t>& bytes,
                                              std::string& error) = 0;
    // Starts a clip at the beginning; the channel it plays on, or kNoChannel (silent).
    virtual int start(const AudioClip& clip, bool loop, float volume) = 0;
    // Cuts a channel off and frees it.
    virtual void stop(int channel) = 0;
    // Frees a channel whose sound has run its length (its last samples may still play out).
    virtual void release(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    // volume 0..1, master volume included.
    virtual void setVolume(int channel, float volume) = 0;
};

// No device: decodes files for their lengths only and plays nothing.
std::unique_ptr<AudioBackend> makeHeadlessAudioBackend();
// The sound device through SDL2_mixer; nullptr with the reason in `error` when there is none.
std::unique_ptr<AudioBackend> openMixerAudioBackend(std::string& error);

}  // namespace platform
