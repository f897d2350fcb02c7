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

void ShapeRenderer::draw(DrawList& out) {
    const Affine2 m = object().worldMatrix() * Affine2{1, 0, 0, 1, offset.x, offset.y};
    const float outline = outlineWidth > 0 ? outlineWidth : 0.0f;
    switch (shape) {
        case ShapeKind::Box:
            out.roundedBox(m, size, 0, fillColor, outlineColor, outline);
            break;
        case ShapeKind::RoundedBox:
            out.roundedBox(m, size, cornerRadius, fillColor, outlineColor, outline);
            break;
        case ShapeKind::Circle: {
            const Vec2 s = m.scale();
            const float r = size.x * 0.5f;
            if (std::fabs(std::fabs(s.x) - std::fabs(s.y)) < 1e-4f) {
                out.circle(m.point({0, 0}), r * std::fabs(s.x), fillColor, outlineColor, outline);
            } else {
                // Squashed by its object: an ellipse.
                constexpr int kSegments = 48;
                std::vector<Vec2> pts;
                pts.reserve(kSegments);
                for (int i = 0; i < kSegments; ++i) {
                    float t = 2.0f * kPi * static_cast<float>(i) / kSegments;
                    pts.push_back(m.point({r * std::cos(t), r * std::sin(t)}));
                }
                out.polygon(std::move(pts), fillColor, outlineColor, outline);
            }
            break;
        }
        case ShapeKind::Polygon: {
            if (points.size() < 3) return;
            std::vector<Vec2> pts;
            pts.reserve(points.size());
            for (Vec2 p : points) pts.push_back(m.point(p));
            out.polygon(std::move(pts), fillColor, outlineColor, outline);
            break;
        }
    }
}

}  // namespace platform
