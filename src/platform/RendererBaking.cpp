// The renderer's baked drawings (see BakedDrawings.h): which runs of items are copied from a
// texture, and how a texture is made.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "RenderTarget.h"
#include "Renderer.h"

namespace platform {
namespace {

// At most this much baking in one frame (a scene's first frames bake everything in view).
constexpr std::size_t kMaxBakesPerFrame = 12;
constexpr std::int64_t kMaxBakedPixelsPerFrame = 1280 * 720;
// The soft edge and the rounding of slabs reach this far outside an item's points.
constexpr float kBakeMarginPx = 3;

struct Hash {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void f(float v) { bytes(&v, sizeof v); }
    void u(std::uint64_t v) { bytes(&v, sizeof v); }
    void color(Color c) {
        f(c.r);
        f(c.g);
        f(c.b);
        f(c.a);
    }
};

struct Box {
    Vec2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    void add(Vec2 p, float r = 0) {
        min = {std::min(min.x, p.x - r), std::min(min.y, p.y - r)};
        max = {std::max(max.x, p.x + r), std::max(max.y, p.y + r)};
    }
    [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] Box clippedTo(Vec2 lo, Vec2 hi) const {
        return {{std::max(min.x, lo.x), std::max(min.y, lo.y)},
                {std::min(max.x, hi.x), std::min(max.y, hi.y)}};
    }
};

Vec2 firstPoint(const DrawItem& d) {
    if (d.kind == DrawItem::Kind::Picture) return d.quad[0];
    if (!d.points.empty() && d.kind != DrawItem::Kind::Circle) return d.points[0];
    return d.center;
}

}  // namespace

bool Renderer::drawBaked(std::size_t first, std::size_t end, const Affine2& m, float scale,
                         const DrawItem* clip) {
    const auto& items = list_.items();
    bool geometry = false;
    for (std::size_t k = first; k < end; ++k) {
        const DrawItem& d = items[order_[k]];
        // Text is a copy of a cached run already; a run with text is drawn as it is.
        if (d.kind == DrawItem::Kind::Text) return false;
        geometry |= d.kind != DrawItem::Kind::Picture;
    }
    if (!geometry) return false;  // pictures alone are one copy each already

    // What the drawing looks like: its points in pixels from the first one (so a drawing
    // that only moved is the same), and a hash of everything else.
    const Vec2 ref = m.point(firstPoint(items[order_[first]]));
    Hash fields;
    fields.f(scale);
    fields.f(m.a);
    fields.f(m.b);
    fields.f(m.c);
    fields.f(m.d);
    bakeShape_.clear();
    Box box;
    auto place = [&](Vec2 p, float reach) {
        const Vec2 q = m.point(p);
        bakeShape_.push_back(q.x - ref.x);
        bakeShape_.push_back(q.y - ref.y);
        box.add(q, reach);
    };
    for (std::size_t k = first; k < end; ++k) {
        const DrawItem& d = items[order_[k]];
        fields.u(static_cast<std::uint64_t>(d.kind));
        fields.color(d.fill);
        fields.color(d.outline);
        fields.f(d.outlineWidth);
        fields.u(d.points.size());
        const float reach = d.outlineWidth * scale * 0.5f + kBakeMarginPx;
        switch (d.kind) {
            case DrawItem::Kind::Circle:
                fields.f(d.radius);
                place(d.center, d.radius * scale + reach);
                break;
            case DrawItem::Kind::Picture:
                fields.u(std::hash<std::string>{}(d.image));
                for (Vec2 q : d.quad) place(q, kBakeMarginPx);
                break;
            default:
                for (Vec2 p : d.points) place(p, reach);
                break;
        }
    }
    BakedDrawings::Entry& e =
        bakes_->match(items[order_[first]].bakeKey, fields.h, bakeShape_, frame_);

    const Vec2 screen{static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    const Box visible = box.clippedTo({0, 0}, screen);
    if (visible.empty()) return true;  // nothing of it shows
    auto covers = [&] {
        if (!e.texture) return false;
        const Vec2 at = ref + e.offset;
        return visible.min.x >= at.x - 0.5f && visible.min.y >= at.y - 0.5f &&
               visible.max.x <= at.x + static_cast<float>(e.w) + 0.5f &&
               visible.max.y <= at.y + static_cast<float>(e.h) + 0.5f;
    };
    bool ready = covers();
    if (!ready && e.stable >= BakedDrawings::kStableFrames && bakesThisFrame_ < kMaxBakesPerFrame &&
        bakedPixelsThisFrame_ < kMaxBakedPixelsPerFrame)
        ready = bake(e, first, end, m, scale, ref, box.min, box.max) && covers();
    if (!ready) return false;

    setClip(clip, scale);
    flush();
    const SDL_Rect dst{static_cast<int>(std::lround(ref.x + e.offset.x)),
                       static_cast<int>(std::lround(ref.y + e.offset.y)), e.w, e.h};
    SDL_RenderCopy(target_->renderer(), e.texture, nullptr, &dst);
    ++stats_.batches;
    stats_.triangles += 2;
    ++stats_.baked;
    return true;
}

bool Renderer::bake(BakedDrawings::Entry& e, std::size_t first, std::size_t end, const Affine2& m,
                    float scale, Vec2 ref, Vec2 bbMin, Vec2 bbMax) {
    // A drawing larger than the view is baked for the part around it (half a view on every
    // side), and again when the view leaves that part.
    const float w = static_cast<float>(target_->width()), h = static_cast<float>(target_->height());
    const Box region = Box{bbMin, bbMax}.clippedTo({-w * 0.5f, -h * 0.5f}, {w * 1.5f, h * 1.5f});
    if (region.empty()) return false;
    const int x0 = static_cast<int>(std::floor(region.min.x));
    const int y0 = static_cast<int>(std::floor(region.min.y));
    const int bw = static_cast<int>(std::ceil(region.max.x)) - x0;
    const int bh = static_cast<int>(std::ceil(region.max.y)) - y0;
    if (bw <= 0 || bh <= 0 || bw > BakedDrawings::kMaxSide || bh > BakedDrawings::kMaxSide ||
        static_cast<std::int64_t>(bw) * bh > BakedDrawings::kMaxPixels)
        return false;

    setClip(nullptr, 1);
    flush();
    SDL_Texture* target = bakes_->begin(bw, bh);
    if (!target) return false;
    // The baking's own triangles are not the frame's (its triangulations are).
    const std::size_t triangles = stats_.triangles, batches = stats_.batches;
    const Affine2 shifted =
        Affine2{1, 0, 0, 1, -static_cast<float>(x0), -static_cast<float>(y0)} * m;
    for (std::size_t k = first; k < end; ++k) renderItem(list_.items()[order_[k]], shifted, scale);
    flush();
    stats_.triangles = triangles;
    stats_.batches = batches;
    ++bakesThisFrame_;
    bakedPixelsThisFrame_ += static_cast<std::int64_t>(bw) * bh;
    const bool ok = bakes_->finish(
        e, target, bw, bh, {static_cast<float>(x0) - ref.x, static_cast<float>(y0) - ref.y});
    if (ok) ++stats_.bakes;
    return ok;
}

}  // namespace platform
