// The sound module: owns the sound device (or the headless stand-in), the clips loaded from
// content and every sound that plays. Audio players (AudioSource) start their sounds here.
//
// Timing: sounds run in real time. At each frame start every playing, unpaused sound moves on
// by the frame's unscaled time; a sound that is not looping stops once it has played its
// clip's length (isPlaying reads false from then on), a looping one wraps. The game's pause
// (time scale 0) pauses nothing by itself: callers pause players explicitly. The headless
// backend and the SDL_mixer backend share this state, so what a test sees headless is what
// the device does, to the frame.
//
// Set-up: engine.addModule<AudioSystem>(engine, AudioOutput::Device) opens the sound device,
// falling back to headless (with a log line) when there is none; AudioOutput::Headless never
// touches a device. One per engine. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AudioClip.h"
#include "EngineModule.h"
#include "Handle.h"

namespace platform {

class AudioBackend;
class Engine;

enum class AudioOutput { Headless, Device };

// One sound started on the AudioSystem; stays valid (reads as stopped) after it ends.
struct SoundId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: none
    constexpr bool operator==(const SoundId&) const = default;
};

class AudioSystem : public EngineModule {
public:
    static constexpr std::size_t kMaxClipBytes = 32u << 20;
    static constexpr std::size_t kHistoryLimit = 1024;

    AudioSystem(Engine& engine, AudioOutput output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // "headless" or "SDL_mixer".
    [[nodiscard]] const char* backendName() const noexcept;

    // The clip at contentDir/path, decoded once and shared; nullptr and one log line when the
    // file is missing, unsafe or not a sound (asking again gives nullptr without a new line).
    [[nodiscard]] AudioClipRef loadClip(const std::string& path);

    // --- variants (the voices of the language in use, ...) ------------------------------------
    // A clip directly or deeper inside `folder` ("Audio/Voice/hello.ogg") may have a variant of
    // the same name in a subfolder named after the variant ("Audio/Voice/french/hello.ogg").
    // While a variant is chosen, every sound started from such a clip plays the variant's file
    // where it exists, and the clip itself where it does not (logged once per clip and
    // variant). An empty variant plays every clip as it is. A sound already playing keeps its
    // clip; the next one started follows the new choice.
    void setVariant(std::string folder, std::string variant);
    [[nodiscard]] const std::string& variant() const noexcept { return variant_; }
    // The clip a sound started now from `clip` plays (`clip` itself when it has no variant).
    // The first call per clip and variant looks for the file and decodes it; later calls are
    // one hash lookup.
    [[nodiscard]] AudioClipRef variantOf(const AudioClipRef& clip);

    // 0..1, applied on top of every sound's own volume.
    [[nodiscard]] float masterVolume() const noexcept { return master_; }
    void setMasterVolume(float volume);

    // --- sounds (AudioSource uses these; `owner` groups the sounds of one player) -----------
    // volume is the player's volume 0..1, scale a factor on it (one-shots).
    SoundId play(AudioClipRef clip, bool loop, float volume, float scale, HandleId owner);
    void stop(SoundId id);
    void pause(SoundId id);
    void resume(SoundId id);
    // Sets the player volume of every sound of `owner`.
    void setOwnerVolume(HandleId owner, float volume);
    void stopAllOf(HandleId owner);
    // Playing and not paused.
    [[nodiscard]] bool isPlaying(SoundId id) const;
    [[nodiscard]] bool isPaused(SoundId id) const;
    // Seconds into the clip; 0 once stopped or ended.
    [[nodiscard]] float time(SoundId id) const;
    [[nodiscard]] int countOf(HandleId owner) const;

    // --- what plays (tests and diagnostics) ---------------------------------------------------
    struct PlayingSound {
        std::string clip;  // the clip's name
        std::string path;  // its content path (tells a clip's variants apart)
        float time = 0;
        float volume = 0;  // player volume x scale x master
        bool loop = false;
        bool paused = false;
    };
    [[nodiscard]] std::vector<PlayingSound> playing() const;
    // Every sound started, oldest first (the last kHistoryLimit), with the unscaled time.
    struct StartedSound {
        std::string clip;  // the clip's name
        double at = 0;
        std::string path;  // its content path
    };
    [[nodiscard]] const std::deque<StartedSound>& history() const noexcept { return history_; }
    void clearHistory() { history_.clear(); }

    void frameStart() override;

private:
    struct Sound {
        AudioClipRef clip;
        double time = 0;
        float volume = 1, scale = 1;
        bool loop = false, paused = false, active = false;
        int channel = -1;
        HandleId owner;
        std::uint32_t generation = 0;
    };
    Sound* find(SoundId id);
    [[nodiscard]] const Sound* find(SoundId id) const;
    void end(Sound& s, bool cut);
    [[nodiscard]] float effectiveVolume(const Sound& s) const noexcept;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<std::string, AudioClipRef> clips_;
    std::vector<Sound> sounds_;
    std::vector<std::uint32_t> free_;
    std::deque<StartedSound> history_;
    float master_ = 1;
    std::string variantFolder_;  // with a trailing '/'
    std::string variant_;
    std::unordered_map<std::string, AudioClipRef> variants_;  // by the clip's path
};

}  // namespace platform
