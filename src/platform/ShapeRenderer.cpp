/*
 * Turns a shape's settings into draw calls and into a world-space bounding box. Drawing places a
 * local outline with the object's matrix and hands it over as a polygon, except for an evenly
 * scaled circle, which goes out as a centre and a radius. Both paths keep their last result next
 * to the settings it was made from and compare those on each call, so the public fields can be
 * changed directly with no call to announce it. A new setting that affects either result must join
 * its comparison.
 */
#include "ShapeRenderer.h"

#include <cmath>

#include "Object.h"

namespace platform {

WHEELWISE_REGISTER(ShapeRenderer) {
    describeDrawable(f);
    f.field("shape", &ShapeRenderer::shape);
    f.field("size", &ShapeRenderer::size);
    f.field("cornerRadius", &ShapeRenderer::cornerRadius);
    f.field("points", &ShapeRenderer::points);
    f.field("offset", &ShapeRenderer::offset);
    f.field("fillColor", &ShapeRenderer::fillColor);
    f.field("outlineColor", &ShapeRenderer::outlineColor);
    f.field("outlineWidth", &ShapeRenderer::outlineWidth);
}

const std::vector<Vec2>& ShapeRenderer::localOutline(bool ellipse) {
    const ShapeKind kind = ellipse ? ShapeKind::Circle : shape;
    // Counts as 0 for the other shapes, so changing cornerRadius on a plain box does not rebuild
    // its outline.
    const float corner = kind == ShapeKind::RoundedBox ? cornerRadius : 0.0f;
    // The stored kind starts as Polygon, which draw never asks for here, so the first call builds
    // the outline. The returned reference shows the new points after a rebuild.
    if (kind == outlineShape_ && size == outlineSize_ && corner == outlineCorner_) return outline_;
    outlineShape_ = kind;
    outlineSize_ = size;
    outlineCorner_ = corner;
    outline_.clear();
    if (ellipse) {
        // The points lie on a true circle in local units; the object's matrix squashes them into
        // the ellipse when draw places them.
        constexpr int kSegments = 48;
        const float r = size.x * 0.5f;
        outline_.reserve(kSegments);
        for (int i = 0; i < kSegments; ++i) {
            const float t = 2.0f * kPi * static_cast<float>(i) / kSegments;
            outline_.push_back({r * std::cos(t), r * std::sin(t)});
        }
    } else {
        DrawList::roundedBoxOutline(size, corner, outline_);
    }
    return outline_;
}

void ShapeRenderer::draw(DrawList& out) {
    // The offset is applied before the object's matrix, so it turns and scales with the object.
    const Affine2 m = object().worldMatrix() * Affine2{1, 0, 0, 1, offset.x, offset.y};
    const float outline = outlineWidth > 0 ? outlineWidth : 0.0f;
    auto placed = [&m](const std::vector<Vec2>& local) {
        std::vector<Vec2> pts;
        pts.reserve(local.size());
        for (Vec2 p : local) pts.push_back(m.point(p));
        return pts;
    };
    switch (shape) {
        case ShapeKind::Box:
        case ShapeKind::RoundedBox:
            out.polygon(placed(localOutline(false)), fillColor, outlineColor, outline);
            break;
        case ShapeKind::Circle: {
            const Vec2 s = m.scale();
            const float r = size.x * 0.5f;
            // Signs are ignored, so a mirrored circle is still a circle: size.x 1 under scale (2,
            // -2) gives radius 0.5 * 2 = 1, while scale (2, 1) takes the polygon path.
            if (std::fabs(std::fabs(s.x) - std::fabs(s.y)) < 1e-4f) {
                out.circle(m.point({0, 0}), r * std::fabs(s.x), fillColor, outlineColor, outline);
            } else {
                // Squashed by its object: an ellipse.
                out.polygon(placed(localOutline(true)), fillColor, outlineColor, outline);
            }
            break;
        }
        case ShapeKind::Polygon: {
            if (points.size() < 3) return;
            out.polygon(placed(points), fillColor, outlineColor, outline);
            break;
        }
    }
}

namespace {

// Compares exactly, with no tolerance, so that even a tiny movement renews the bounds.
bool sameMatrix(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

bool ShapeRenderer::worldBounds(Vec2& min, Vec2& max) {
    const Affine2 world = object().worldMatrix();
    // cornerRadius is left out because rounding stays inside the same box. Points are compared
    // only for a polygon, which spares the other shapes the vector comparison.
    if (bounds_.valid && bounds_.shape == shape && bounds_.size == size &&
        bounds_.offset == offset && bounds_.outlineWidth == outlineWidth &&
        sameMatrix(bounds_.matrix, world) &&
        (shape != ShapeKind::Polygon || bounds_.points == points)) {
        min = bounds_.min;
        max = bounds_.max;
        return true;
    }
    Vec2 lo, hi;
    if (shape == ShapeKind::Polygon) {
        // Fewer than three points have no area: min and max are left as they came, and nothing is
        // stored.
        if (points.size() < 3) return false;
        lo = hi = points[0];
        for (Vec2 p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    } else {
        const Vec2 h = shape == ShapeKind::Circle ? Vec2{size.x * 0.5f, size.x * 0.5f}
                                                  : Vec2{size.x * 0.5f, size.y * 0.5f};
        // The absolute values keep lo below hi when a size is negative.
        lo = {-std::fabs(h.x), -std::fabs(h.y)};
        hi = {std::fabs(h.x), std::fabs(h.y)};
    }
    const Affine2 m = world * Affine2{1, 0, 0, 1, offset.x, offset.y};
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    // All four corners are needed because a rotation can make any of them the extreme one. The box
    // holds the shape but may be loose: a circle of radius 1 turned by 45° gets about 1.41 each
    // way.
    for (Vec2 c : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        const Vec2 p = m.point(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Added after the transform because the outline width is in world units.
    const float pad = outlineWidth > 0 ? outlineWidth : 0.0f;
    min -= Vec2{pad, pad};
    max += Vec2{pad, pad};
    bounds_.valid = true;
    bounds_.matrix = world;
    bounds_.shape = shape;
    bounds_.size = size;
    bounds_.offset = offset;
    bounds_.outlineWidth = outlineWidth;
    if (shape == ShapeKind::Polygon) bounds_.points = points;
    bounds_.min = min;
    bounds_.max = max;
    return true;
}

}  // namespace platform
