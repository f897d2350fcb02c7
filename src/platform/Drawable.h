// The base of every world component that draws (shapes, pictures, particles, ground).
// Each frame the Renderer asks every active and enabled Drawable for its items with draw();
// the renderer sets the list's layer rank and order from sortingLayer / orderInLayer first,
// so a Drawable only adds shapes to `out` (positions in world units).
//
// Rules: draw() runs once per drawn frame, after late updates; it must not change the scene.
// It should be cheap (no file or font work: the renderer caches pictures and text by name);
// a class that can say where its items lie cheaply overrides worldBounds, and is then not
// asked to draw while it is out of view.
// The renderer multiplies every item's colours by `color`, and draws items of an object that
// moves in physics steps at its interpolated pose (see Renderer.h): emit items at the
// object's current pose.
//
// A subclass registers the shared fields with its own:
//   WHEELWISE_REGISTER(ShapeRenderer) { describeDrawable(f); f.field("size", ...); }
#pragma once

#include <string>

#include "Component.h"
#include "ComponentRegistry.h"
#include "DrawList.h"
#include "Math.h"
#include "Tintable.h"

namespace platform {

class Drawable : public Component, public Tintable {
public:
    // A sorting layer name from project.json "render.sortingLayers"; an unknown one draws
    // with "Default" (and is logged once).
    std::string sortingLayer = "Default";
    // Higher draws later (on top) within the same layer; equal orders keep submission order.
    int orderInLayer = 0;
    // Multiplies the item's own colours; alpha is the opacity.
    Color color{1, 1, 1, 1};
    // False for drawables whose items do not ride on their object (particles simulated in
    // world space, which blend their own positions between steps): the renderer then draws
    // their items as given, without the object's interpolation. Set by the class, not by scenes.
    bool followsObject = true;

    virtual void draw(DrawList& out) = 0;
    // Where this frame's items would lie, in world units at the object's current pose, when
    // the class can tell without making them (a box around them, outlines included). The
    // renderer does not ask a drawable out of view to draw. False (the default): always asked.
    virtual bool worldBounds(Vec2& /*min*/, Vec2& /*max*/) { return false; }

    [[nodiscard]] Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

private:
    friend class Renderer;
    // Not out of view at the last drawing: the renderer keeps the poses of these only.
    bool inView_ = true;
};

// The fields every Drawable takes from scene data: sortingLayer, orderInLayer, color.
template <class T>
void describeDrawable(Fields<T>& f) {
    f.field("sortingLayer", &Drawable::sortingLayer);
    f.field("orderInLayer", &Drawable::orderInLayer);
    f.field("color", &Drawable::color);
}

}  // namespace platform
