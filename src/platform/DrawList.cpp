/*
 * Turns drawing calls into a flat list of DrawItems. begin() sets the layer, order and space that
 * push() stamps on each following item, along with a running sequence number that keeps the order
 * of submission until clear() restarts it. Every shape method goes through push(), fills in the
 * fields its kind uses and returns the item, so the caller can set the rest.
 */
#include "DrawList.h"

#include <array>

namespace platform {

// The returned reference is good only until the next push, which may move the vector's storage.
DrawItem& DrawList::push(DrawItem::Kind kind) {
    DrawItem& d = items_.emplace_back();
    d.kind = kind;
    d.space = space_;
    d.layer = layer_;
    d.order = order_;
    d.sequence = sequence_++;
    return d;
}

DrawItem& DrawList::polygon(std::vector<Vec2> points, Color fill, Color outline,
                            float outlineWidth) {
    DrawItem& d = push(DrawItem::Kind::Polygon);
    d.points = std::move(points);
    d.fill = fill;
    d.outline = outline;
    d.outlineWidth = outlineWidth;
    return d;
}

DrawItem& DrawList::circle(Vec2 center, float radius, Color fill, Color outline,
                           float outlineWidth) {
    DrawItem& d = push(DrawItem::Kind::Circle);
    d.center = center;
    d.radius = radius;
    d.fill = fill;
    d.outline = outline;
    d.outlineWidth = outlineWidth;
    return d;
}

void DrawList::roundedBoxOutline(Vec2 size, float cornerRadius, std::vector<Vec2>& pts) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The radius is held to half the shorter side: a 4 by 2 box asked for radius 5 gets 1, so its
    // short ends become half circles.
    const float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    pts.clear();
    // With next to no radius, the seven points of each corner would fall together; four plain
    // corners do instead.
    if (r <= 1e-4f) {
        pts = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        return;
    }
    constexpr int kArc = 6;  // segments per corner
    // The corners' directions, worked out once (UI panels and boxes are drawn every frame).
    static const std::array<Vec2, 4 * (kArc + 1)> kDirections = [] {
        std::array<Vec2, 4 * (kArc + 1)> d{};
        const float startDeg[4] = {-90, 0, 90, 180};
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= kArc; ++i) {
                // Each corner turns 90 degrees in steps of 15, both ends included, so it has seven
                // points. The first runs from -90 to 0.
                const float a = (startDeg[c] + 90.0f * static_cast<float>(i) / kArc) * kDegToRad;
                d[static_cast<std::size_t>(c * (kArc + 1) + i)] = {std::cos(a), std::sin(a)};
            }
        return d;
    }();
    // Bottom right, top right, top left, bottom left: the same order as startDeg, or the arcs
    // would bulge the wrong way.
    const Vec2 centres[4] = {
        {hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    pts.reserve(4 * (kArc + 1));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kArc; ++i) {
            const Vec2 u = kDirections[static_cast<std::size_t>(c * (kArc + 1) + i)];
            pts.push_back({centres[c].x + r * u.x, centres[c].y + r * u.y});
        }
}

DrawItem& DrawList::roundedBox(const Affine2& t, Vec2 size, float cornerRadius, Color fill,
                               Color outline, float outlineWidth) {
    std::vector<Vec2> pts;
    roundedBoxOutline(size, cornerRadius, pts);
    // Only the points are transformed; the outline width is passed on unscaled.
    for (Vec2& p : pts) p = t.point(p);
    return polygon(std::move(pts), fill, outline, outlineWidth);
}

DrawItem& DrawList::polyline(std::vector<Vec2> points, Color color, float width) {
    DrawItem& d = push(DrawItem::Kind::Polyline);
    d.points = std::move(points);
    // The line's colour and width go into the outline fields; fill keeps its default.
    d.outline = color;
    d.outlineWidth = width;
    return d;
}

DrawItem& DrawList::picture(const std::string& image, const Affine2& t, Vec2 size, Color tint) {
    DrawItem& d = push(DrawItem::Kind::Picture);
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    d.image = image;
    d.quad[0] = t.point({-hx, -hy});
    d.quad[1] = t.point({hx, -hy});
    d.quad[2] = t.point({hx, hy});
    d.quad[3] = t.point({-hx, hy});
    d.fill = tint;
    return d;
}

DrawItem& DrawList::text(std::string text, Vec2 anchor, float fontSize, Color color,
                         TextAlign align) {
    DrawItem& d = push(DrawItem::Kind::Text);
    d.text = std::move(text);
    d.center = anchor;
    d.fontSize = fontSize;
    d.fill = color;
    d.align = align;
    return d;
}

}  // namespace platform
