/*
 * Keeps one entry per picture name, holding either a texture or the record of a failed load. get()
 * fills entries from files and addEncoded() from memory, both through makeTexture(), and each use
 * stamps the entry with the current scene number. sceneChanged() advances that number and drops
 * file pictures whose stamp is too old. Textures are released through destroy(), so the onDestroy_
 * callback hears of each one.
 */
#include "TextureCache.h"

#include <SDL.h>

#include "Log.h"
#include "PictureDecoder.h"

namespace platform {
namespace {

// Names come from scene data: keep them inside the content folder.
bool safeRelativePath(const std::string& name) {
    // ".." is refused anywhere in the name, even inside a part such as "a..b.png".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Formats without alpha need no scan. If the conversion fails the answer is false, which costs
// only speed: the picture is then blended.
bool fullyOpaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        // Rows are stepped by pitch because they may be padded beyond width * 4 bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

// Takes ownership of `s` and frees it whether or not a texture results, so callers must not touch
// it afterwards.
TextureCache::Entry makeTexture(SDL_Renderer* r, SDL_Surface* s) {
    TextureCache::Entry e;
    if (!s) return e;
    e.opaque = fullyOpaque(s);
    e.texture = SDL_CreateTextureFromSurface(r, s);
    if (e.texture) {
        e.width = s->w;
        e.height = s->h;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(s);
    return e;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {}

TextureCache::~TextureCache() {
    clear();
}

const TextureCache::Entry& TextureCache::get(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.lastScene = scene_;
        return it->second;
    }
    Entry e;
    if (!safeRelativePath(name)) {
        Log::warning("Picture '" + name + "' is not a path inside the content folder");
    } else {
        std::string error;
        SDL_Surface* pixels = PictureDecoder::load(contentDir_ + "/" + name, error);
        if (pixels) {
            e = makeTexture(renderer_, pixels);
            if (!e.texture) error = SDL_GetError();
        }
        if (!e.texture) Log::warning("Picture '" + name + "' cannot be loaded: " + error);
    }
    e.lastScene = scene_;
    // Failed loads are stored as well. The reference stays valid while other names are added,
    // until this entry is erased.
    return entries_.emplace(name, e).first->second;
}

bool TextureCache::addEncoded(const std::string& name, const void* bytes, std::size_t size) {
    if (!bytes || size == 0) return false;
    std::string error;
    SDL_Surface* pixels =
        PictureDecoder::decode({static_cast<const std::uint8_t*>(bytes), size}, error);
    if (!pixels) {
        Log::warning("Picture '" + name + "' cannot be made: " + error);
        return false;
    }
    Entry e = makeTexture(renderer_, pixels);
    if (!e.texture) return false;
    e.fromBytes = true;
    e.lastScene = scene_;
    // The old picture goes only once the new one is ready, so a failed decode leaves it in place.
    // emplace would not replace an existing name.
    remove(name);
    entries_.emplace(name, e);
    return true;
}

void TextureCache::remove(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        destroy(it->second);
        entries_.erase(it);
    }
}

void TextureCache::clear() {
    for (auto& [name, e] : entries_) destroy(e);
    entries_.clear();
}

void TextureCache::sceneChanged() {
    ++scene_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // A picture last asked for in scene 5 survives the changes to 6 and 7 and goes at 8.
        // Adding on the left avoids unsigned wrap-around in the first scenes.
        if (e.texture && !e.fromBytes && e.lastScene + 2 < scene_) {
            destroy(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t TextureCache::held() const noexcept {
    std::size_t n = 0;
    for (const auto& [name, e] : entries_) n += e.texture ? 1 : 0;
    return n;
}

void TextureCache::destroy(Entry& e) {
    if (!e.texture) return;
    // The callback runs while the texture still exists.
    if (onDestroy_) onDestroy_(e.texture);
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
}

}  // namespace platform
