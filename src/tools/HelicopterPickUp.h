// The helicopter's hook: a trigger area that picks up a collectible and carries it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Collider2D;
class UISlider;
}  // namespace platform

namespace wheelwise {

class HelicopterPickUp : public platform::Component {
public:
    platform::Ref<platform::Object> pickupCollider;
    platform::Ref<platform::Collider2D> heliCollider;
    platform::Ref<platform::UISlider> vertControls, horzControls;
    platform::Ref<platform::Object> carrying;
    bool lockDrop = false;
    bool hook = false;
    bool moving = false;
    std::string oldTag;
    int sortingLayerObj = 0;

    // With a load: its "Spin" animation, and 1.5 s later the load is gone (a job's ending).
    void Spin();
    // The load left the hook without a drop (a job took it): forget it.
    void release(platform::Object& load);

private:
    platform::Sequence KillSpin();
};

}  // namespace wheelwise
