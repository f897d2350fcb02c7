/*
 * Feeds an editable outline to Box2D as convex pieces. Corners go from local space through the
 * body transform, are split, and reach the sink as one shape per piece; replacing the points
 * triggers a rebuild.
 */
#include "PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "physics_internal/ColliderFields.h"
#include "physics_internal/Convert.h"
#include "physics_internal/ShapeMaker.h"

namespace platform {

void describePolygonCollider2D(Fields<PolygonCollider2D>& f) {
    physics::ColliderFields::describe(f);
    f.field("points", &PolygonCollider2D::points_);
}

WHEELWISE_REGISTER(PolygonCollider2D) {
    describePolygonCollider2D(f);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    rebuildShape();
}

void PolygonCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) {
    std::vector<b2Vec2> outline;
    outline.reserve(points_.size());
    // The offset is added before toBody, so the body transform applies to it too.
    for (Vec2 p : points_) outline.push_back(physics::toB2(toBody.point(p + offset())));
    std::vector<std::vector<b2Vec2>> pieces;
    physics::splitPolygon(outline, pieces);
    for (const auto& piece : pieces) {
        b2PolygonShape shape;
        shape.Set(piece.data(), static_cast<int32>(piece.size()));
        sink.add(shape);
    }
}

}  // namespace platform
