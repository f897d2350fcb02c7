/*
 * Builds the Box2D shapes of a collider made of a line of points: separate two-sided edges, or one
 * chain that is solid on one side. The setters store a value and call rebuildShape(), so a change
 * to the fields must go through them to reach the physics.
 */
#include "EdgeCollider2D.h"

#include <algorithm>

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_edge_shape.h>

#include "physics_internal/ColliderFields.h"
#include "physics_internal/Convert.h"
#include "physics_internal/ShapeMaker.h"

namespace platform {

void describeEdgeCollider2D(Fields<EdgeCollider2D>& f) {
    physics::ColliderFields::describe(f);
    f.field("points", &EdgeCollider2D::points_);
    f.field("oneSided", &EdgeCollider2D::oneSided_);
    f.field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

WHEELWISE_REGISTER(EdgeCollider2D) {
    describeEdgeCollider2D(f);
}

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    rebuildShape();
}

void EdgeCollider2D::setOneSided(bool on) {
    oneSided_ = on;
    rebuildShape();
}

void EdgeCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = r;
    rebuildShape();
}

void EdgeCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) {
    std::vector<b2Vec2> raw;
    raw.reserve(points_.size());
    // The offset is added before the transform, so it turns and scales with the object.
    for (Vec2 p : points_) raw.push_back(physics::toB2(toBody.point(p + offset())));
    std::vector<b2Vec2> pts;
    physics::weldChain(raw, pts);
    // The end points worked out below also need at least two points.
    if (pts.size() < 2) return;
    const Vec2 s = physics::axisScale(toBody);
    // A circle cannot stretch, so the larger scale counts: radius 0.1 at scale (2, 3) gives 0.3.
    // Negative radii become 0.
    const float radius = std::max(0.0f, edgeRadius_ * std::max(s.x, s.y));

    if (!oneSided_) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape e;
            e.SetTwoSided(pts[i], pts[i + 1]);
            e.m_radius = radius;
            sink.add(e);
        }
        return;
    }
    // Box2D's chains are solid to the right of travel; ours to the left, in the object's own
    // space (a mirrored object mirrors the side with it).
    const bool mirrored = toBody.a * toBody.d - toBody.b * toBody.c < 0;
    // Reversing the points swaps the solid side; a mirroring transform has already swapped it.
    if (!mirrored) std::reverse(pts.begin(), pts.end());
    const std::size_t n = pts.size();
    // Box2D wants a neighbour beyond each end. Extending the end segments straight on adds no
    // corner there: 1 followed by 3 gives -1.
    const b2Vec2 before = 2.0f * pts[0] - pts[1];
    const b2Vec2 after = 2.0f * pts[n - 1] - pts[n - 2];
    b2ChainShape chain;
    chain.CreateChain(pts.data(), static_cast<int32>(n), before, after);
    chain.m_radius = radius;
    sink.add(chain);
}

}  // namespace platform
