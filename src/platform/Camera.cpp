/*
 * Converts between world, screen and viewport points and tests boxes against the view. The
 * conversions between world and screen go through worldToScreenMatrix(), which is built from
 * viewMatrix(), or through its inverse, so both directions agree on one pose. Viewport points are
 * screen points divided by the screen size, and their world conversions pass through screen space.
 */
#include "Camera.h"

#include "ComponentRegistry.h"
#include "Engine.h"
#include "Renderer.h"

namespace platform {

WHEELWISE_REGISTER(Camera) {
    f.field("orthographicSize", &Camera::orthographicSize);
    f.field("backgroundColor", &Camera::backgroundColor);
}

// Returns at the first tagged camera; the first one met is remembered in case no camera has the
// tag.
Camera* Camera::main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.enabled<Camera>()) {
        if (c->object().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::screenWidth() const {
    return engine().input().screenWidth();
}
int Camera::screenHeight() const {
    return engine().input().screenHeight();
}

float Camera::aspect() const {
    return static_cast<float>(screenWidth()) / static_cast<float>(std::max(screenHeight(), 1));
}

float Camera::pixelsPerUnit() const {
    // A screen 1080 pixels high with orthographicSize 5 gives 108 pixels per unit. The lower bound
    // on the size prevents a division by zero.
    return static_cast<float>(screenHeight()) / (2.0f * std::max(orthographicSize, 1e-4f));
}

Affine2 Camera::viewMatrix() const {
    Affine2 m = object().worldMatrix();
    // The renderer's drawn pose replaces the object's own, so conversions match the picture;
    // without a renderer module the world matrix is used.
    if (const Renderer* r = engine().module<Renderer>()) m = r->drawnMatrix(object());
    // The view ignores the camera object's scale: only where it is and how it is turned.
    return Affine2::fromTRS({m.tx, m.ty}, m.rotation(), {1, 1});
}

Vec2 Camera::viewPosition() const {
    Affine2 m = viewMatrix();
    return {m.tx, m.ty};
}

float Camera::viewRotation() const {
    return viewMatrix().rotation();
}

Affine2 Camera::worldToScreenMatrix(int width, int height) const {
    const float ppu = static_cast<float>(height) / (2.0f * std::max(orthographicSize, 1e-4f));
    // Scales by pixels per unit and puts the view's centre in the middle of the screen. At 1920 x
    // 1080, size 5 and an unrotated camera at the origin, world (1, 0) lands on (1068, 540).
    const Affine2 toScreen{
        ppu, 0, 0, ppu, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    return toScreen * viewMatrix().inverse();
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 p = worldToScreenMatrix(screenWidth(), screenHeight()).point(world.xy());
    // Depth is measured from the camera's z: with the camera at z -10, a point at z 0 gets 10, and
    // screenToWorldPoint() adds it back.
    return {p, world.z - object().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 p = worldToScreenMatrix(screenWidth(), screenHeight()).inverse().point(screen.xy());
    return {p, object().position().z + screen.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    return {s.x / static_cast<float>(std::max(screenWidth(), 1)),
            s.y / static_cast<float>(std::max(screenHeight(), 1)), s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    return {v.x * static_cast<float>(screenWidth()), v.y * static_cast<float>(screenHeight()), v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    return screenToWorldPoint(viewportToScreenPoint(v));
}
Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    return screenToViewportPoint(worldToScreenPoint(w));
}

bool Camera::overlapsView(Vec2 min, Vec2 max) const {
    // Test the box's corners in view space against the view's half extents.
    const Affine2 inv = viewMatrix().inverse();
    const Vec2 h = halfExtents();
    // Starts inside out, so the first corner sets both ends.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
        Vec2 p = inv.point(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Touching edges count as overlap. The test uses the box's bounds in view space, so under a
    // rotated view a near miss at a corner can also pass.
    return hi.x >= -h.x && lo.x <= h.x && hi.y >= -h.y && lo.y <= h.y;
}

}  // namespace platform
