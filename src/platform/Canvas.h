// The root of a screen-space UI tree. Everything below it with a UIRect is laid out in
// canvas units: a canvas is referenceResolution wide and high when the screen has that
// aspect, and otherwise keeps a blend of the reference width and height (matchWidthOrHeight
// 0: the width is kept, 1: the height is kept, between: a blend in log space) — so a layout
// made for 1920 x 1080 fills a phone, a tablet and a desktop window alike.
// Canvases draw after the world, in order of sortingOrder (higher on top, and first to get
// the pointer). A Canvas below another Canvas is an ordinary element of the outer one.
#pragma once

#include <cstdint>

#include "Component.h"
#include "FieldCodec.h"
#include "Math.h"

namespace platform {

class Engine;

enum class CanvasScaleMode : std::uint8_t { ScaleWithScreenSize, ConstantPixelSize };
WHEELWISE_ENUM_NAMES(CanvasScaleMode, {"scaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
                     {"constantPixelSize", CanvasScaleMode::ConstantPixelSize})

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    float constantScale = 1;  // constantPixelSize: screen pixels per canvas unit
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen size.
    [[nodiscard]] float scaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale).
    [[nodiscard]] Vec2 size() const;
    // True when no ancestor has a Canvas (this one lays out a tree of its own).
    [[nodiscard]] bool isRoot() const;

    // The first active root canvas of the scene (lowest sortingOrder), or nullptr.
    [[nodiscard]] static Canvas* first(Engine& engine);
    // Active root canvases, in drawing order (sortingOrder, then scene order).
    [[nodiscard]] static std::vector<Canvas*> roots(Engine& engine);
};

}  // namespace platform
