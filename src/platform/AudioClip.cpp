/*
 * Turns a content path in scene data into a shared clip by way of the engine's AudioSystem, and
 * derives a clip's display name from its path.
 */
#include "platform/AudioClip.h"

#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

std::string AudioClip::nameFromPath(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    // A dot at position 0 is part of the name, so "Audio/.ogg" stays ".ogg" instead of becoming
    // empty; "a.b.ogg" loses only its last part and gives "a.b".
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

bool readAudioClip(const nlohmann::json& j, AudioClipRef& out, LoadContext& ctx) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string())
        return ctx.fail("expected a sound path such as \"Audio/click.ogg\", or null");
    const std::string path = j.get<std::string>();
    if (path.empty()) return true;
    AudioSystem* audio = ctx.engine().module<AudioSystem>();
    if (!audio) {
        Log::warning(ctx.where() + ": no audio system to load '" + path +
                     "'; the clip stays empty");
        return true;
    }
    out = audio->loadClip(path);
    return true;
}

}  // namespace platform
