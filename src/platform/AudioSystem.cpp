/*
 * Keeps playing sounds in a vector of reusable slots and mirrors each start, stop, pause and
 * volume change to a backend channel. Callers hold an index with a generation, which is checked on
 * every use, so an id from an earlier use of a slot finds nothing. Starting a sound first swaps
 * its clip for the chosen variant, with loaded clips and variant choices cached by path. Playing
 * time is advanced here at each frame start, and that count, not the backend, decides when a sound
 * ends or wraps.
 */
#include "platform/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioBackend.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine, AudioOutput output) : engine_(engine) {
    if (output == AudioOutput::Device) {
        std::string error;
        backend_ = openMixerAudioBackend(error);
        if (!backend_) Log::warning("Audio: no sound device (" + error + "); sounds play silently");
    }
    if (!backend_) backend_ = makeHeadlessAudioBackend();
}

AudioSystem::~AudioSystem() {
    // end() adds to free_ but leaves the size of sounds_ alone, so slots can be ended while
    // looping over them.
    for (Sound& s : sounds_)
        if (s.active) end(s, true);
    clips_.clear();
}

const char* AudioSystem::backendName() const noexcept {
    return backend_->name();
}

AudioClipRef AudioSystem::loadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    AudioClipRef clip;
    if (auto bytes = TextResources::loadBytes(engine_.config().contentDir, path, kMaxClipBytes)) {
        std::string error;
        clip = backend_->decode(path, *bytes, error);
        if (!clip) Log::warning("Audio clip '" + path + "' cannot be decoded: " + error);
    }
    // A null result is stored too, so a path that failed is not read, decoded or logged again.
    clips_.emplace(path, clip);
    return clip;
}

void AudioSystem::setVariant(std::string folder, std::string variant) {
    // The closing slash makes the prefix test match whole folder names: "Audio/Voice/" does not
    // match "Audio/Voices/a.ogg".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (folder == variantFolder_ && variant == variant_) return;
    variantFolder_ = std::move(folder);
    variant_ = std::move(variant);
    // The cached choices belong to the previous folder and variant. Clips already decoded stay in
    // clips_, so switching back does not decode them again.
    variants_.clear();
}

AudioClipRef AudioSystem::variantOf(const AudioClipRef& clip) {
    if (!clip || variant_.empty() || variantFolder_.empty()) return clip;
    const std::string& path = clip->path();
    if (!path.starts_with(variantFolder_)) return clip;
    if (auto it = variants_.find(path); it != variants_.end()) return it->second;
    // The variant's name goes right after the folder, ahead of deeper subfolders: with
    // "Audio/Voice/" and "french", "Audio/Voice/intro/hi.ogg" becomes
    // "Audio/Voice/french/intro/hi.ogg".
    const std::string variantPath =
        variantFolder_ + variant_ + "/" + path.substr(variantFolder_.size());
    AudioClipRef found;
    if (TextResources::exists(engine_.config().contentDir, variantPath))
        found = loadClip(variantPath);
    if (!found) {
        Log::warning("Audio: no " + variant_ + " clip " + variantPath + "; " + path +
                     " plays instead");
        // Caching the original clip as its own variant keeps the file check and the warning from
        // repeating at each start.
        found = clip;
    }
    variants_.emplace(path, found);
    return found;
}

void AudioSystem::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (Sound& s : sounds_)
        if (s.active) backend_->setVolume(s.channel, effectiveVolume(s));
}

float AudioSystem::effectiveVolume(const Sound& s) const noexcept {
    // Player volume and scale are stored as given and limited only here. For example, volume 1.5,
    // scale 0.5 and master 0.8 give 1 x 0.5 x 0.8 = 0.4.
    return std::clamp(s.volume, 0.0f, 1.0f) * std::clamp(s.scale, 0.0f, 1.0f) * master_;
}

AudioSystem::Sound* AudioSystem::find(SoundId id) {
    // Generation 0 marks an id that names no sound, such as the one play() returns for a null
    // clip; started sounds count from 1.
    if (id.generation == 0 || id.index >= sounds_.size()) return nullptr;
    Sound& s = sounds_[id.index];
    return s.active && s.generation == id.generation ? &s : nullptr;
}

const AudioSystem::Sound* AudioSystem::find(SoundId id) const {
    return const_cast<AudioSystem*>(this)->find(id);
}

SoundId AudioSystem::play(AudioClipRef clip, bool loop, float volume, float scale, HandleId owner) {
    if (!clip) return {};
    clip = variantOf(clip);
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(sounds_.size());
        sounds_.emplace_back();
    }
    Sound& s = sounds_[index];
    // The count must be carried over the reset below, which would put it back to 0. If slot 3 is
    // reused, its generation goes from 1 to 2, and an old id {3, 1} no longer matches.
    const std::uint32_t generation = s.generation + 1;
    s = Sound{};
    s.generation = generation;
    s.clip = std::move(clip);
    s.loop = loop;
    s.volume = volume;
    s.scale = scale;
    s.owner = owner;
    s.active = true;
    s.channel = backend_->start(*s.clip, loop, effectiveVolume(s));
    // The name and path are those of the variant actually started, not of the clip the caller
    // passed.
    history_.push_back({s.clip->name(), engine_.clock().unscaledTime(), s.clip->path()});
    if (history_.size() > kHistoryLimit) history_.pop_front();
    return {index, generation};
}

// Call only for an active sound that is an element of sounds_: the slot number comes from its
// address, and ending it twice would list the slot as free twice, letting two sounds share it.
// With cut the channel is stopped; without it, the sound has run its length and the channel is
// just released.
void AudioSystem::end(Sound& s, bool cut) {
    if (cut)
        backend_->stop(s.channel);
    else
        backend_->release(s.channel);
    s.active = false;
    s.clip.reset();
    s.channel = -1;
    free_.push_back(static_cast<std::uint32_t>(&s - sounds_.data()));
}

void AudioSystem::stop(SoundId id) {
    if (Sound* s = find(id)) end(*s, true);
}

void AudioSystem::pause(SoundId id) {
    Sound* s = find(id);
    if (!s || s->paused) return;
    s->paused = true;
    backend_->pause(s->channel);
}

void AudioSystem::resume(SoundId id) {
    Sound* s = find(id);
    if (!s || !s->paused) return;
    s->paused = false;
    backend_->resume(s->channel);
}

void AudioSystem::setOwnerVolume(HandleId owner, float volume) {
    for (Sound& s : sounds_) {
        // Only the player volume changes; each sound keeps its own scale, so a one-shot at scale
        // 0.5 follows a new volume of 0.6 to 0.3 before the master volume.
        if (!s.active || s.owner != owner || s.volume == volume) continue;
        s.volume = volume;
        backend_->setVolume(s.channel, effectiveVolume(s));
    }
}

void AudioSystem::stopAllOf(HandleId owner) {
    for (Sound& s : sounds_)
        if (s.active && s.owner == owner) end(s, true);
}

bool AudioSystem::isPlaying(SoundId id) const {
    const Sound* s = find(id);
    return s && !s->paused;
}

bool AudioSystem::isPaused(SoundId id) const {
    const Sound* s = find(id);
    return s && s->paused;
}

float AudioSystem::time(SoundId id) const {
    const Sound* s = find(id);
    return s ? static_cast<float>(s->time) : 0.0f;
}

int AudioSystem::countOf(HandleId owner) const {
    return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [&](const Sound& s) {
        return s.active && s.owner == owner;
    }));
}

std::vector<AudioSystem::PlayingSound> AudioSystem::playing() const {
    std::vector<PlayingSound> out;
    for (const Sound& s : sounds_)
        if (s.active)
            out.push_back({s.clip->name(), s.clip->path(), static_cast<float>(s.time),
                           effectiveVolume(s), s.loop, s.paused});
    return out;
}

void AudioSystem::frameStart() {
    const double dt = engine_.clock().unscaledDeltaTime();
    // With no real time passed nothing moves, so even a clip of length 0 lasts until a frame with
    // a positive step.
    if (dt <= 0) return;
    for (Sound& s : sounds_) {
        if (!s.active || s.paused) continue;
        s.time += dt;
        const double length = s.clip->length();
        // A hair of tolerance so that a clip of n frames' length ends on the n-th frame
        // despite rounding in the sum of frame times.
        if (s.time + 1e-9 < length) continue;
        if (!s.loop) {
            end(s, false);
        } else {
            // The overshoot is kept so that loops do not drift: a 2 s clip at 1.9 s, moved on by
            // 0.25 s, continues at 0.15 s. Length 0 is handled apart because fmod by zero gives
            // NaN.
            s.time = length > 0 ? std::fmod(s.time, length) : 0;
        }
    }
}

}  // namespace platform
