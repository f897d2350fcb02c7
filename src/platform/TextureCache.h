// Pictures for the renderer: decoded once (PictureDecoder: PNG or JPEG, within its bounds)
// and kept as textures by name. A name is a path under the content folder ("Pictures/truck.png") or
// a name given to a picture made from bytes in memory (a downloaded image). A picture that cannot
// be loaded is logged once and then reads as absent every time, without retrying the file.
//
// A game visits many scenes and each brings its own pictures (a level's sky and scenery alone
// are tens of megabytes decoded): at each scene change the pictures from files that none of the
// last two scenes drew are let go, and loaded again if a later scene draws them. Pictures made
// from bytes stay until removed (there is no file to load them from again), and so do the
// records of missing pictures (so each is still logged once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string contentDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: missing
        int width = 0, height = 0;
        // Every pixel fully opaque: drawn at full opacity it needs no blending (the renderer
        // copies it over what is there, several times faster in software).
        bool opaque = false;
        bool fromBytes = false;       // made by addEncoded: never let go by scene changes
        std::uint64_t lastScene = 0;  // the scene that last asked for it
    };
    // The picture, loading it on first use. Costs a hash look-up once loaded.
    const Entry& get(const std::string& name);
    // Makes a picture from encoded image bytes (PNG, JPEG) under `name`, replacing one of the
    // same name. False (and one log line) when the bytes are not a picture within
    // PictureDecoder's bounds.
    bool addEncoded(const std::string& name, const void* bytes, std::size_t size);
    void remove(const std::string& name);
    // Drops every texture (the renderer is about to change).
    void clear();
    // A new scene has been loaded: lets go of the pictures from files that neither the scene
    // before nor the one before that asked for.
    void sceneChanged();
    // Called with each texture just before it is destroyed (the renderer keeps copies made
    // from textures, keyed by the texture).
    void setOnDestroy(std::function<void(SDL_Texture*)> f) { onDestroy_ = std::move(f); }
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // Textures held (missing pictures not counted).
    [[nodiscard]] std::size_t held() const noexcept;

private:
    void destroy(Entry& e);

    SDL_Renderer* renderer_;
    std::string contentDir_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t scene_ = 0;
    std::function<void(SDL_Texture*)> onDestroy_;
};

}  // namespace platform
