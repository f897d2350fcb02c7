// A 2D affine transform (with a z for drawing order) and the local transform of an object.
#pragma once

#include "Math.h"

namespace platform {

// [a c tx]
// [b d ty]
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] static Affine2 fromTRS(Vec2 t, float deg, Vec2 s) {
        float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    [[nodiscard]] Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Vec2 point(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] Vec2 vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    [[nodiscard]] Affine2 inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Rotation in degrees of the x axis.
    [[nodiscard]] float rotation() const { return std::atan2(b, a) * kRadToDeg; }
    [[nodiscard]] Vec2 scale() const {
        float det = a * d - b * c;
        float sx = std::sqrt(a * a + b * b);
        return {sx, sx > 1e-12f ? det / sx : 0.0f};
    }
};

struct Transform {
    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    [[nodiscard]] Affine2 localMatrix() const {
        return Affine2::fromTRS(localPosition.xy(), localRotation, localScale);
    }
};

}  // namespace platform
