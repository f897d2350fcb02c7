/*
 * Turns a size, an offset and an edge radius into one convex Box2D polygon in the body's frame;
 * the setters store their value and have the base class rebuild the fixtures.
 */
#include "BoxCollider2D.h"

#include <vector>

#include <box2d/b2_polygon_shape.h>

#include "physics_internal/ColliderFields.h"
#include "physics_internal/Convert.h"
#include "physics_internal/ShapeMaker.h"

namespace platform {

void describeBoxCollider2D(Fields<BoxCollider2D>& f) {
    physics::ColliderFields::describe(f);
    f.field("size", &BoxCollider2D::size_);
    f.field("edgeRadius", &BoxCollider2D::edgeRadius_);
}

WHEELWISE_REGISTER(BoxCollider2D) {
    describeBoxCollider2D(f);
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    rebuildShape();
}

void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = r;
    rebuildShape();
}

void BoxCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) {
    // Half extents: fabs gives a negative size the same box as a positive one, so (2, -1) becomes
    // (1, 0.5).
    const Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vec2 o = offset();
    // Each corner is transformed by itself, which keeps the skew that a rotation under an uneven
    // scale produces.
    const std::vector<b2Vec2> corners = {physics::toB2(toBody.point({o.x - h.x, o.y - h.y})),
                                         physics::toB2(toBody.point({o.x + h.x, o.y - h.y})),
                                         physics::toB2(toBody.point({o.x + h.x, o.y + h.y})),
                                         physics::toB2(toBody.point({o.x - h.x, o.y + h.y}))};
    std::vector<b2Vec2> hull;
    // Without a hull nothing reaches the sink, and buildFixtures() warns about the empty shape.
    if (!physics::convexHull(corners, hull)) return;
    b2PolygonShape box;
    box.Set(hull.data(), static_cast<int32>(hull.size()));
    if (edgeRadius_ > 0) {
        const Vec2 s = physics::axisScale(toBody);
        // A radius of 0.1 under axis scales 2 and 3 becomes 0.3; Box2D's own polygon radius is the
        // lower bound.
        box.m_radius = std::max(edgeRadius_ * std::max(s.x, s.y), b2_polygonRadius);
    }
    sink.add(box);
}

}  // namespace platform
