// A flat filled shape in the world, with an optional outline: the game's look of bright
// shapes with soft dark edges. Sizes are in the object's local units (so the object's scale
// applies); the outline width is in world units and does not scale with the object.
#pragma once

#include <cstdint>
#include <vector>

#include "Drawable.h"
#include "FieldCodec.h"

namespace platform {

enum class ShapeKind : std::uint8_t { Box, RoundedBox, Circle, Polygon };
WHEELWISE_ENUM_NAMES(ShapeKind, {"box", ShapeKind::Box}, {"roundedBox", ShapeKind::RoundedBox},
                     {"circle", ShapeKind::Circle}, {"polygon", ShapeKind::Polygon})

class ShapeRenderer : public Drawable {
public:
    ShapeKind shape = ShapeKind::Box;
    Vec2 size{1, 1};            // box and rounded box; a circle's diameter is size.x
    float cornerRadius = 0.1f;  // rounded box
    std::vector<Vec2> points;   // polygon, local units, either winding; convex or not
    Vec2 offset{};              // of the shape's centre from the object's origin
    Color fillColor{1, 1, 1, 1};
    Color outlineColor{0.1f, 0.1f, 0.15f, 0.85f};
    float outlineWidth = 0;  // world units; 0: no outline

    void draw(DrawList& out) override;
    bool worldBounds(Vec2& min, Vec2& max) override;

private:
    // The outline of a box, rounded box or squashed circle in the object's units, worked out
    // again only when the settings it comes from change (not every frame).
    const std::vector<Vec2>& localOutline(bool ellipse);
    std::vector<Vec2> outline_;
    // worldBounds, kept while its object's matrix and the settings it comes from (a polygon's
    // points too) stay the same: the renderer asks every frame.
    struct Bounds {
        bool valid = false;
        Affine2 matrix;
        ShapeKind shape = ShapeKind::Box;
        Vec2 size, offset;
        float outlineWidth = 0;
        std::vector<Vec2> points;
        Vec2 min, max;
    } bounds_;
    ShapeKind outlineShape_ = ShapeKind::Polygon;
    Vec2 outlineSize_{-1, -1};
    float outlineCorner_ = -1;
};

}  // namespace platform
