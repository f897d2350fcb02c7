// A picture in the world: a file under content/ (PNG or JPEG) or a picture made from bytes
// (Renderer::addPicture), drawn on a quad around the object's origin. A picture that cannot
// be loaded is logged once and draws nothing.
#pragma once

#include <string>

#include "Drawable.h"

namespace platform {

class Renderer;

class SpriteRenderer : public Drawable {
public:
    std::string picture;  // "Pictures/truck.png"
    // Size in local units; (0, 0) takes the picture's pixels divided by pixelsPerUnit.
    Vec2 size{0, 0};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // the point of the picture at the object's origin (0..1)
    bool flipX = false, flipY = false;

    void draw(DrawList& out) override;
    bool worldBounds(Vec2& min, Vec2& max) override;

private:
    [[nodiscard]] Vec2 drawnSize();
    std::string sizedFor_;
    Vec2 nativeSize_{};
};

}  // namespace platform
