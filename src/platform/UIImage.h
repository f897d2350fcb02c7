// A picture or a flat colour panel on the UI: fills its rectangle with `color`, or shows
// `picture` tinted by it; rounded corners and an outline for panels and buttons.
#pragma once

#include <string>

#include "UIGraphic.h"

namespace platform {

class UIImage : public UIGraphic {
public:
    std::string picture;  // under content/, or a name given to Renderer::addPicture; "" for a panel
    float cornerRadius = 0;  // canvas units (panels)
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;       // canvas units
    bool preserveAspect = false;  // fit the picture inside the rectangle without stretching

    void drawUI(DrawList& out, const UIDrawContext& ctx) override;

private:
    std::string sizedFor_;
    Vec2 pictureSize_{};
};

}  // namespace platform
