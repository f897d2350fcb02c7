// Drawings that do not change, kept as pictures: the renderer draws the items of one drawable
// (a shape with its outline and soft edge, a ground, a UI panel) once into a texture and then
// copies that texture each frame, instead of sending its triangles again. SDL's software
// renderer pays per triangle (a see-through one is filled into a scratch surface of its whole
// bounding box and blended from there), so a shape of a few hundred triangles becomes one copy
// of its pixels.
//
// An entry is keyed by whatever the items come from (the Drawable, the UI graphic) and holds
// what they looked like: a hash of everything but their places (kind, colours, widths,
// pictures) and their points in pixels relative to the first one. A drawing that moves
// without changing shape (the camera scrolls, a cloud drifts, a bubble bobs) keeps its
// texture, copied where it is now (to the whole pixel); one that changes (turns, fades, is
// zoomed, grows) is drawn as triangles again and baked afresh once it has stayed the same for
// kStableFrames frames.
//
// Textures are premultiplied while they are drawn (SDL blends onto transparent pixels that
// way) and turned back into straight alpha once, so copying them blends exactly as drawing
// the triangles did, to the rounding of 8-bit colour.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class BakedDrawings {
public:
    // Frames a drawing must stay unchanged before it is baked.
    static constexpr int kStableFrames = 2;
    // A bake covers at most this many pixels (a long ground is baked for the part around the
    // view, and again when the view leaves it); all bakes together at most kMaxTotalPixels.
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxPixels = 2048 * 1024;
    static constexpr std::int64_t kMaxTotalPixels = 12 * 1024 * 1024;

    struct Entry {
        std::uint64_t fields = 0;  // hash of everything but the places
        std::vector<float> shape;  // points in pixels relative to the first one
        int stable = 0;            // frames unchanged
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        Vec2 offset{};  // texture's top left from the first point, in pixels
        std::uint64_t lastUse = 0;
    };

    explicit BakedDrawings(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BakedDrawings();
    BakedDrawings(const BakedDrawings&) = delete;
    BakedDrawings& operator=(const BakedDrawings&) = delete;

    // The entry of `key` after comparing it with this frame's look: an entry whose look
    // changed loses its texture and starts counting again.
    Entry& match(const void* key, std::uint64_t fields, const std::vector<float>& shape,
                 std::uint64_t frame);
    // Starts a bake of w x h pixels: the renderer draws into the returned target (cleared to
    // transparent) until finish(). Nullptr when the texture cannot be made.
    SDL_Texture* begin(int w, int h);
    // Reads the drawn pixels back into the entry's texture (straight alpha) and restores the
    // renderer's target. False when SDL could not.
    bool finish(Entry& e, SDL_Texture* target, int w, int h, Vec2 offset);
    void drop(Entry& e);
    // Forgets entries unused for a while, and the oldest ones while over the pixel budget.
    void trim(std::uint64_t frame);
    void clear();

    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] std::int64_t pixels() const noexcept { return pixels_; }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<const void*, Entry> entries_;
    std::vector<std::uint32_t> readBack_;
    SDL_Texture* previousTarget_ = nullptr;
    std::int64_t pixels_ = 0;
};

}  // namespace platform
