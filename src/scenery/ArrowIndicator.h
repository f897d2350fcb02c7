// The arrow at the edge of the screen that points a loaded dump truck towards its job site.
// Every frame, unless `skip`, it sits at the right edge of the view, mid-height (viewport point
// (0.94, 0.5)) when `isRight`, else at the left edge (0.07, 0.5), one unit in front of the main
// camera. The dump bed sets `isRight` and `skip` when it takes a load and fires the object's
// animation triggers "right" and "left" (which show the arrow pointing that way).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class Camera;
}

namespace wheelwise {

class ArrowIndicator : public platform::Component {
public:
    static constexpr platform::Vec2 kRightEdge{0.94f, 0.5f};
    static constexpr platform::Vec2 kLeftEdge{0.07f, 0.5f};

    platform::Vec3 posRight{}, posLeft{};  // kept for scenes; the place follows the view
    bool isRight = true;
    bool skip = false;

    void SetSkip(bool on) { skip = on; }
    void SetIsRight(bool right) { isRight = right; }

    void start() override;
    void update() override;

private:
    platform::Ref<platform::Camera> mainCamera_;
};

}  // namespace wheelwise
