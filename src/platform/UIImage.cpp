/*
 * Draws the element's rectangle as a rounded box or as a picture with an optional outline, in the
 * colour the base class combines from tint, state and opacity. The picture's own size is cached by
 * name, so the renderer is asked again only after the name changes.
 */
#include "UIImage.h"

#include <algorithm>

#include "Engine.h"
#include "Renderer.h"

namespace platform {

WHEELWISE_REGISTER(UIImage) {
    describeUIGraphic(f);
    f.field("picture", &UIImage::picture);
    f.field("cornerRadius", &UIImage::cornerRadius);
    f.field("outlineColor", &UIImage::outlineColor);
    f.field("outlineWidth", &UIImage::outlineWidth);
    f.field("preserveAspect", &UIImage::preserveAspect);
}

void UIImage::drawUI(DrawList& out, const UIDrawContext& ctx) {
    const Color c = drawnColor(ctx.alpha);
    const UIBox r = ctx.frame.rect;
    const Vec2 size = r.size();
    if (size.x <= 0 || size.y <= 0) return;
    const Affine2 centre = ctx.frame.toCanvas * Affine2{1, 0, 0, 1, r.center().x, r.center().y};
    Color outline = outlineColor;
    // Takes the state tint's alpha but not its colour: the outline fades with the control and
    // keeps its own hue.
    outline.a *= ctx.alpha * stateTint().a;
    if (picture.empty()) {
        if (c.a <= 0 && (outlineWidth <= 0 || outline.a <= 0)) return;
        out.roundedBox(centre, size, cornerRadius, c, outline, outlineWidth);
        return;
    }
    Vec2 drawn = size;
    if (preserveAspect) {
        if (sizedFor_ != picture) {
            if (Renderer* rd = engine().module<Renderer>()) pictureSize_ = rd->pictureSize(picture);
            sizedFor_ = picture;
        }
        if (pictureSize_.x > 0 && pictureSize_.y > 0) {
            // The smaller ratio fits both axes: a 200x100 picture in a 100x100 rectangle gives k =
            // 0.5 and is drawn 100x50.
            const float k = std::min(size.x / pictureSize_.x, size.y / pictureSize_.y);
            drawn = pictureSize_ * k;
        }
    }
    if (c.a > 0) out.picture(picture, centre, drawn, c);
    if (outlineWidth > 0 && outline.a > 0)
        out.roundedBox(centre, drawn, cornerRadius, {0, 0, 0, 0}, outline, outlineWidth);
}

}  // namespace platform
