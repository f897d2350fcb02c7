// Small value types and helpers in world units and degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of both floats, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a length below 5 is a squared length below 25.
    [[nodiscard]] constexpr float lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] Vec2 normalized() const {
        float l = length();
        // A vector of length 1e-6 or less gives the zero vector instead of a division by almost
        // nothing, so callers can't count on length 1. {3, 4} has length 5 and gives {0.6, 0.8}.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    [[nodiscard]] static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected; its z is then 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Colour with components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

[[nodiscard]] inline constexpr float clamp01(float t) {
    // NaN fails both comparisons and comes back as NaN.
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// a + (b - a) * t with t clamped to [0, 1].
[[nodiscard]] inline constexpr float lerp(float a, float b, float t) {
    // The clamp means no extrapolation: lerp(10, 20, 1.5) is 20. The overloads below go through
    // this one and clamp too.
    return a + (b - a) * clamp01(t);
}
[[nodiscard]] inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
[[nodiscard]] inline constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
[[nodiscard]] inline constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
[[nodiscard]] inline constexpr float inverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. The ends may be in falling order:
    // inverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// Rotates v by deg degrees counter-clockwise.
[[nodiscard]] inline Vec2 rotate(Vec2 v, float deg) {
    // {1, 0} turned by 90 degrees becomes {0, 1}, up to rounding.
    float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An angle in degrees brought into (-180, 180].
[[nodiscard]] inline float wrapAngle(float deg) {
    // fmod keeps the sign and leaves a value between -360 and 360, so a single correction is
    // enough: 270 becomes -90, and -180 becomes 180.
    deg = std::fmod(deg, 360.0f);
    if (deg > 180.0f) deg -= 360.0f;
    if (deg <= -180.0f) deg += 360.0f;
    return deg;
}

// Smallest signed difference b - a between two angles in degrees.
[[nodiscard]] inline float deltaAngle(float a, float b) {
    // Goes the short way across the wrap: from 350 to 10 the raw -340 becomes 20. An exact half
    // turn comes out as +180.
    return wrapAngle(b - a);
}

[[nodiscard]] inline float moveTowards(float current, float target, float maxDelta) {
    // Tested first so that a step can't overshoot: towards 10 with steps of 3, 0 gives 3 but 9
    // gives 10. This needs maxDelta to be zero or more; a negative one moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace platform
