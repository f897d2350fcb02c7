/*
 * Works out how many screen pixels one canvas unit covers and which canvases head a UI tree.
 * size() divides the screen by scaleFactor(), so both follow the current screen size without
 * cached state. roots() and first() share the isRoot() test and order by sortingOrder.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "ComponentRegistry.h"
#include "Engine.h"

namespace platform {

WHEELWISE_REGISTER(Canvas) {
    f.field("scaleMode", &Canvas::scaleMode);
    f.field("referenceResolution", &Canvas::referenceResolution);
    f.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f.field("constantScale", &Canvas::constantScale);
    f.field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScale > 0 ? constantScale : 1.0f;
    const Input& in = engine().input();
    // A reference side of zero or less falls back to 1920 or 1080, which keeps the division valid.
    const float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920.0f;
    const float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080.0f;
    const float lw = std::log2(static_cast<float>(in.screenWidth()) / rw);
    const float lh = std::log2(static_cast<float>(in.screenHeight()) / rh);
    // Blending logarithms makes doubling and halving weigh the same. A 3840 x 1080 screen against
    // 1920 x 1080 gives lw 1 and lh 0; a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * clamp01(matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    const Input& in = engine().input();
    const float s = scaleFactor();
    return {static_cast<float>(in.screenWidth()) / s, static_cast<float>(in.screenHeight()) / s};
}

bool Canvas::isRoot() const {
    // Starts at the parent, so the canvas does not count itself.
    for (const Object* o = object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::roots(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : engine.enabled<Canvas>())
        if (c->isRoot()) out.push_back(c);
    // The stable sort keeps canvases with equal sortingOrder in the order the engine listed them.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

Canvas* Canvas::first(Engine& engine) {
    Canvas* best = nullptr;
    // The strict comparison keeps the earlier canvas on a tie, in line with the stable sort in
    // roots().
    for (Canvas* c : engine.enabled<Canvas>())
        if (c->isRoot() && (!best || c->sortingOrder < best->sortingOrder)) best = c;
    return best;
}

}  // namespace platform
