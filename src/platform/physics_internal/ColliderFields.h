// The scene fields every collider class shares, registered by each concrete class (the base is
// abstract, so it cannot be registered on its own). Internal to the physics module.
#pragma once

#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"

namespace platform::physics {

struct ColliderFields {
    template <class T>
    static void describe(Fields<T>& f) {
        f.field("isTrigger", &Collider2D::isTrigger_);
        f.field("offset", &Collider2D::offset_);
        f.field("friction", &Collider2D::friction_);
        f.field("bounciness", &Collider2D::bounciness_);
        f.field("density", &Collider2D::density_);
    }
};

// Box2D's smallest shapes: anything below this size is treated as having none.
inline constexpr float kMinShapeSize = 1e-4f;

// How much a matrix stretches lengths along its axes.
[[nodiscard]] inline Vec2 axisScale(const Affine2& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

}  // namespace platform::physics
