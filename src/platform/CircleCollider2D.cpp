/*
 * Turns a radius and an offset into one Box2D circle in the body's frame, scaled by the larger
 * axis scale; a new radius has the base class rebuild the fixture.
 */
#include "CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include "Object.h"
#include "physics_internal/ColliderFields.h"
#include "physics_internal/Convert.h"

namespace platform {

void describeCircleCollider2D(Fields<CircleCollider2D>& f) {
    physics::ColliderFields::describe(f);
    f.field("radius", &CircleCollider2D::radius_);
}

WHEELWISE_REGISTER(CircleCollider2D) {
    describeCircleCollider2D(f);
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    rebuildShape();
}

float CircleCollider2D::worldRadius() const {
    const Vec2 s = physics::axisScale(object().worldMatrix());
    // A radius of 0.5 under scales 2 and 3 gives 1.5, by the same rule as buildShapes().
    return radius_ * std::max(s.x, s.y);
}

void CircleCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) {
    const Vec2 s = physics::axisScale(toBody);
    const float r = radius_ * std::max(s.x, s.y);
    // The negated comparison also rejects NaN, which would pass a plain "r <= minimum" test.
    if (!(r > physics::kMinShapeSize) || !std::isfinite(r)) return;
    b2CircleShape c;
    c.m_p = physics::toB2(toBody.point(offset()));
    c.m_radius = r;
    sink.add(c);
}

}  // namespace platform
