// The fire truck's two tools on one button: the water hose and the rescue ladder, and the siren.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Animator;
class Collider2D;
class UISlider;
}  // namespace platform

namespace wheelwise {

class FireTruck : public platform::Component {
public:
    platform::Ref<platform::Object> FireHose;  // active while the hose is on
    platform::Ref<platform::Animator> lights;
    platform::Ref<platform::Animator> ladderAnim;
    platform::Ref<platform::Object> sirenSFX;
    // The ladder's solid part, switched on 1 s after the ladder starts rising.
    platform::Ref<platform::Collider2D> ladderCollider;
    platform::Ref<platform::UISlider> vehicleControls;  // taken from the drive controller
    bool isHoseActive = false;
    bool isLadderActive = false;
    bool sirenEnabled = false;

    // Hose on or off; the truck stops either way.
    void ManageHose();
    void TurnOffHose();
    // Back to the hose button; the ladder comes down if it is up.
    void CloseLadder();
    void TurnOffLadder();
    // Ladder up or down.
    void ManageLadder();
    void SirenButton();

    void start() override;

private:
    platform::Sequence EnableLadderCollider();
};

}  // namespace wheelwise
