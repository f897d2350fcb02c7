// What drawable components hand to the renderer each frame: filled shapes, pictures and
// text, each with its place in the drawing order (sorting layer, order in layer, then the
// order of submission). World items are in world units and go through the camera; screen
// items (UI) are in canvas pixels of the reference resolution, origin at the bottom left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Math.h"
#include "Transform.h"

namespace platform {

enum class DrawSpace : std::uint8_t { World, Screen };

enum class TextAlign : std::uint8_t { Left, Center, Right };
// Where a text's anchor sits on its block of lines.
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

struct DrawItem {
    enum class Kind : std::uint8_t { Polygon, Circle, Picture, Text, Polyline };
    Kind kind = Kind::Polygon;
    DrawSpace space = DrawSpace::World;
    int layer = 0;  // sorting layer rank (see Renderer::sortingLayerRank)
    int order = 0;  // order in layer
    std::uint32_t sequence = 0;
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;    // world units (or canvas pixels for screen items)
    std::vector<Vec2> points;  // polygon (convex or not: it is triangulated), polyline
    Vec2 center{};             // circle centre, text anchor
    float radius = 0;          // circle
    // Picture: the image (path under content/), drawn on the quad of its four corners
    // (bottom left, bottom right, top right, top left).
    std::string image;
    Vec2 quad[4]{};
    // Text
    std::string text;
    float fontSize = 0;  // world units or canvas pixels of the text's height
    TextAlign align = TextAlign::Center;
    bool bold = false;
    float wrapWidth = 0;  // 0: one line
    bool italic = false;
    bool rich = false;  // the text has markup (<b>, <i>, <color=…>, <size=…>; see RichText.h)
    TextVAlign valign = TextVAlign::Middle;
    // With fitHeight > 0 (and a wrap width) the text shrinks, down to minFontSize at most, until
    // its lines fit fitHeight (same units as fontSize).
    float fitHeight = 0;
    float minFontSize = 0;
    // Screen items: drawn only inside this rectangle (same units as the item) when hasClip.
    bool hasClip = false;
    Vec2 clipMin{}, clipMax{};
    // Screen items: screen pixels per canvas pixel (the canvas's scale); 0 takes the scale of
    // the first active Canvas, or 1 without one.
    float screenScale = 0;
    // What the item comes from (its Drawable or UI graphic), set by the renderer and the UI:
    // the items of one source that stay the same from frame to frame are drawn once into a
    // texture and copied from there (see BakedDrawings.h). nullptr: always drawn afresh.
    const void* bakeKey = nullptr;
};

class DrawList {
public:
    void begin(int layer, int order, DrawSpace space = DrawSpace::World) {
        layer_ = layer;
        order_ = order;
        space_ = space;
    }
    DrawItem& polygon(std::vector<Vec2> points, Color fill, Color outline = {},
                      float outlineWidth = 0);
    DrawItem& circle(Vec2 center, float radius, Color fill, Color outline = {},
                     float outlineWidth = 0);
    // A box of `size` centred on the transform's origin, corners rounded by `cornerRadius`.
    DrawItem& roundedBox(const Affine2& transform, Vec2 size, float cornerRadius, Color fill,
                         Color outline = {}, float outlineWidth = 0);
    DrawItem& polyline(std::vector<Vec2> points, Color color, float width);
    // The outline of roundedBox in the box's own units (centred on the origin), into `out`.
    static void roundedBoxOutline(Vec2 size, float cornerRadius, std::vector<Vec2>& out);
    DrawItem& picture(const std::string& image, const Affine2& transform, Vec2 size, Color tint);
    DrawItem& text(std::string text, Vec2 anchor, float fontSize, Color color,
                   TextAlign align = TextAlign::Center);

    [[nodiscard]] const std::vector<DrawItem>& items() const noexcept { return items_; }
    [[nodiscard]] std::vector<DrawItem>& items() noexcept { return items_; }
    void clear() {
        items_.clear();
        sequence_ = 0;
    }

private:
    DrawItem& push(DrawItem::Kind kind);
    std::vector<DrawItem> items_;
    int layer_ = 0, order_ = 0;
    DrawSpace space_ = DrawSpace::World;
    std::uint32_t sequence_ = 0;
};

}  // namespace platform
