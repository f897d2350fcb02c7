#include "BakedDrawings.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Points of a drawing that moved without changing count as the same within this (pixels):
// the same shape placed elsewhere differs by the rounding of its new place.
constexpr float kShapeTolerance = 1.0f / 32.0f;
// Entries not drawn for this many frames go (their drawing is out of view or gone).
constexpr std::uint64_t kUnusedFrames = 90;

bool sameShape(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > kShapeTolerance) return false;
    return true;
}

}  // namespace

BakedDrawings::~BakedDrawings() {
    clear();
}

BakedDrawings::Entry& BakedDrawings::match(const void* key, std::uint64_t fields,
                                           const std::vector<float>& shape, std::uint64_t frame) {
    Entry& e = entries_[key];
    if (e.lastUse != 0 && e.fields == fields && sameShape(e.shape, shape)) {
        ++e.stable;
    } else {
        drop(e);
        e.fields = fields;
        e.shape = shape;
        e.stable = 0;
    }
    e.lastUse = frame;
    return e;
}

SDL_Texture* BakedDrawings::begin(int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

bool BakedDrawings::finish(Entry& e, SDL_Texture* target, int w, int h, Vec2 offset) {
    readBack_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           readBack_.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previousTarget_);
    SDL_DestroyTexture(target);
    if (!read) return false;
    // Blending onto transparent pixels leaves colour times coverage: divide it back out so
    // the texture blends like the triangles it stands for.
    for (std::uint32_t& p : readBack_) {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto channel = [a](std::uint32_t c) {
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
        };
        p = a << 24 | channel(p >> 16 & 255) << 16 | channel(p >> 8 & 255) << 8 | channel(p & 255);
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return false;
    SDL_UpdateTexture(t, nullptr, readBack_.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    drop(e);
    e.texture = t;
    e.w = w;
    e.h = h;
    e.offset = offset;
    pixels_ += static_cast<std::int64_t>(w) * h;
    return true;
}

void BakedDrawings::drop(Entry& e) {
    if (!e.texture) return;
    SDL_DestroyTexture(e.texture);
    pixels_ -= static_cast<std::int64_t>(e.w) * e.h;
    e.texture = nullptr;
    e.w = e.h = 0;
}

void BakedDrawings::trim(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse + kUnusedFrames < frame) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    while (pixels_ > kMaxTotalPixels) {
        Entry* oldest = nullptr;
        for (auto& [key, e] : entries_)
            if (e.texture && (!oldest || e.lastUse < oldest->lastUse)) oldest = &e;
        if (!oldest) break;
        drop(*oldest);
        oldest->stable = -static_cast<int>(kUnusedFrames);  // not baked again at once
    }
}

void BakedDrawings::clear() {
    for (auto& [key, e] : entries_) drop(e);
    entries_.clear();
    pixels_ = 0;
}

}  // namespace platform
