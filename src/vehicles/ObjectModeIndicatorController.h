// The object-mode marker: floats `offset` units above its parent and stays upright however
// the parent turns.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class ObjectModeIndicatorController : public platform::Component {
public:
    float offset = 0;  // world units above the parent

    // Turns the marker's first child to point down (270°) or up (90°).
    void FaceDown();
    void FaceUp();

    void update() override;

private:
    void faceChild(float degrees);
};

}  // namespace wheelwise
