// Pictures for the renderer: decoded once (PictureDecoder: PNG or JPEG, within its bounds)
// and kept as textures by name. A name is a path under the content folder ("Pictures/truck.png") or
// a name given to a picture made from bytes in memory (a downloaded image). A picture that cannot
// be loaded is logged once and then reads as absent every time, without retrying the file.
#pragma once

#include <cstddef>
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
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    std::string contentDir_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
