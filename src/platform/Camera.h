// The orthographic camera the world is seen through. Its object's position is the centre of
// the view and its rotation turns the view; `orthographicSize` is half the view's height in
// world units, and the width follows from the screen's aspect.
//
// Screen points are in pixels with the origin at the bottom left (as Input::pointerPosition
// gives them); viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
// The z of a screen or viewport point is the distance in front of the camera: world z is
// the camera's z plus it (and back).
//
// The camera is drawn at an interpolated pose when its object moves in physics steps (see
// Renderer): the conversions use the same pose, so a point placed from a screen position
// stays under that position as drawn. Inside a physics step they use the object's pose.
#pragma once

#include "Component.h"
#include "Math.h"
#include "Transform.h"

namespace platform {

class Engine;

class Camera : public Component {
public:
    float orthographicSize = 5;
    // Clears the screen before drawing; a colour with alpha 0 keeps the project's clear colour.
    Color backgroundColor{0, 0, 0, 0};

    // The object tagged "MainCamera" that has a Camera, else the first active camera; nullptr
    // when there is none. Cost: a scan of the scene's objects.
    [[nodiscard]] static Camera* main(Engine& engine);

    // Width over height of the screen (Input's screen size).
    [[nodiscard]] float aspect() const;
    [[nodiscard]] float pixelsPerUnit() const;
    // Centre and rotation (degrees) of the view as drawn this frame.
    [[nodiscard]] Vec2 viewPosition() const;
    [[nodiscard]] float viewRotation() const;
    // World half-extents of the view.
    [[nodiscard]] Vec2 halfExtents() const {
        return {orthographicSize * aspect(), orthographicSize};
    }

    [[nodiscard]] Vec3 screenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 worldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 viewportToWorldPoint(Vec3 viewport) const;
    [[nodiscard]] Vec3 worldToViewportPoint(Vec3 world) const;
    [[nodiscard]] Vec3 screenToViewportPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 viewportToScreenPoint(Vec3 viewport) const;
    [[nodiscard]] Vec2 screenToWorld(Vec2 screen) const {
        return screenToWorldPoint(Vec3{screen}).xy();
    }
    [[nodiscard]] Vec2 worldToScreen(Vec2 world) const {
        return worldToScreenPoint(Vec3{world}).xy();
    }
    // True when the world box [min, max] overlaps the view.
    [[nodiscard]] bool overlapsView(Vec2 min, Vec2 max) const;

    // World to screen pixels (origin bottom left) for a screen of w x h pixels, at the pose
    // drawn this frame. Its inverse goes back.
    [[nodiscard]] Affine2 worldToScreenMatrix(int width, int height) const;

private:
    [[nodiscard]] Affine2 viewMatrix() const;  // the camera object's drawn pose (no scale)
    [[nodiscard]] int screenWidth() const;
    [[nodiscard]] int screenHeight() const;
};

}  // namespace platform
