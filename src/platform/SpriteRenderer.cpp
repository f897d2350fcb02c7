/*
 * Draws a picture as a quad in the world and gives the box around that quad. Both start from the
 * same drawn size and pivot shift, so a change to the placement in one must be made in the other.
 * With no picture name or no positive size, nothing is drawn and there are no bounds.
 */
#include "SpriteRenderer.h"

#include <utility>

#include "Engine.h"
#include "Renderer.h"

namespace platform {

WHEELWISE_REGISTER(SpriteRenderer) {
    describeDrawable(f);
    f.field("picture", &SpriteRenderer::picture);
    f.field("size", &SpriteRenderer::size);
    f.field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    f.field("pivot", &SpriteRenderer::pivot);
    f.field("flipX", &SpriteRenderer::flipX);
    f.field("flipY", &SpriteRenderer::flipY);
}

Vec2 SpriteRenderer::drawnSize() {
    Vec2 s = size;
    // One side of 0 or less drops both: size (3, 0) takes the picture's own size, not a width of
    // 3.
    if (s.x <= 0 || s.y <= 0) {
        // The renderer is asked again only when the picture's name changes.
        if (sizedFor_ != picture) {
            if (Renderer* r = engine().module<Renderer>()) nativeSize_ = r->pictureSize(picture);
            sizedFor_ = picture;
        }
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        // A picture of 200 x 100 pixels at 100 pixels per unit comes out as 2 x 1.
        s = nativeSize_ / ppu;
    }
    return s;
}

bool SpriteRenderer::worldBounds(Vec2& min, Vec2& max) {
    if (picture.empty()) return false;
    const Vec2 s = drawnSize();
    if (s.x <= 0 || s.y <= 0) return false;
    // Moves the quad's centre so that the pivot lands on the origin: pivot (0, 0) with size 2 x 1
    // shifts by (1, 0.5), placing the picture right of and above it.
    const Vec2 shift{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
    const Affine2 m = object().worldMatrix() * Affine2{1, 0, 0, 1, shift.x, shift.y};
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) {
        const Vec2 p = m.point(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

void SpriteRenderer::draw(DrawList& out) {
    if (picture.empty()) return;
    const Vec2 s = drawnSize();
    if (s.x <= 0 || s.y <= 0) return;
    const Vec2 shift{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
    const Affine2 m = object().worldMatrix() * Affine2{1, 0, 0, 1, shift.x, shift.y};
    DrawItem& d = out.picture(picture, m, s, Color{1, 1, 1, 1});
    // Corners are bottom left, bottom right, top right, top left: flipping swaps them.
    if (flipX) {
        std::swap(d.quad[0], d.quad[1]);
        std::swap(d.quad[2], d.quad[3]);
    }
    if (flipY) {
        std::swap(d.quad[0], d.quad[3]);
        std::swap(d.quad[1], d.quad[2]);
    }
}

}  // namespace platform
