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

void SpriteRenderer::draw(DrawList& out) {
    if (picture.empty()) return;
    Vec2 s = size;
    if (s.x <= 0 || s.y <= 0) {
        if (sizedFor_ != picture) {
            if (Renderer* r = engine().module<Renderer>()) nativeSize_ = r->pictureSize(picture);
            sizedFor_ = picture;
        }
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        s = nativeSize_ / ppu;
    }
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
