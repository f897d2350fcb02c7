// A loaded sound: its name (the file name without folder and extension), the content path it
// came from, and its length in seconds. Clips are shared and immutable; the AudioSystem keeps
// one per path, so two fields naming the same file hold the same clip and can be compared.
//
// Scene fields of type AudioClipRef are set from a content path ("Audio/engine_dump.ogg");
// lists of them from lists of paths; null leaves the field empty. A file that is missing or
// cannot be decoded leaves the field empty and logs one line; the scene still loads.
#pragma once

#include <memory>
#include <string>

#include "FieldCodec.h"

namespace platform {

class AudioClip {
public:
    // A clip with a length and no sound data (the backend plays it silently); tests and code
    // that make clips without files use this.
    AudioClip(std::string name, float lengthSeconds)
        : name_(std::move(name)), length_(lengthSeconds) {}
    // Engine side: a decoded clip; `sound` is the backend's playable data (may be empty).
    AudioClip(std::string name, std::string path, float lengthSeconds, std::shared_ptr<void> sound)
        : name_(std::move(name)),
          path_(std::move(path)),
          length_(lengthSeconds),
          sound_(std::move(sound)) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    // Seconds of sound at normal speed.
    [[nodiscard]] float length() const noexcept { return length_; }
    // Engine side: the backend's playable data, or nullptr.
    [[nodiscard]] void* sound() const noexcept { return sound_.get(); }

    // "Audio/engine_dump.ogg" -> "engine_dump".
    [[nodiscard]] static std::string nameFromPath(const std::string& path);

private:
    std::string name_;
    std::string path_;
    float length_ = 0;
    std::shared_ptr<void> sound_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Reads a clip path through the scene's AudioSystem (an empty clip and a log line without one).
bool readAudioClip(const nlohmann::json& j, AudioClipRef& out, LoadContext& ctx);

template <>
struct FieldCodec<AudioClipRef> {
    static bool read(const nlohmann::json& j, AudioClipRef& out, LoadContext& ctx) {
        return readAudioClip(j, out, ctx);
    }
};

}  // namespace platform
