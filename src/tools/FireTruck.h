// The fire truck's two tools on one button, the water hose and the rescue ladder, and its
// siren with flashing lights.
//
// Hose: ManageHose switches FireHose (the object with the water's particle emitter) on or off
// and the level's control mode with it (Hose / Drive); either way the truck stops.
// Ladder: ManageLadder raises or lowers it ("Up" / "Down" on ladderAnim, whose states drive
// the ladder's hinge); the ladder's solid part (ladder->ladderCollider) comes on 1 s after it
// starts rising and goes off when the button lowers it. In an area tagged "Rescue" the button
// offers the ladder; leaving it lowers the ladder and gives the hose back, and so does leaving
// an area tagged "Event" (a job area).
//
// Switching the truck off (vehicle change, tunnel) turns the hose off and lowers the ladder,
// so it comes back in the state its button shows.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Animator;
class UISlider;
}  // namespace platform

namespace wheelwise {

class FireTruckLadder;

class FireTruck : public platform::Component {
public:
    platform::Ref<platform::Object> FireHose;      // active while the hose is on
    platform::Ref<platform::Animator> lights;      // triggers "On" and "Off"
    platform::Ref<platform::Animator> ladderAnim;  // triggers "Up" and "Down"
    platform::Ref<FireTruckLadder> ladder;
    platform::Ref<platform::Object> sirenSFX;           // active while the siren is on
    platform::Ref<platform::UISlider> vehicleControls;  // taken from the drive controller
    bool isHoseActive = false;
    bool isLadderActive = false;  // the ladder is up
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
    void onDisable() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Sequence EnableLadderCollider();
    void setButton(bool flashLED, bool holdLED, bool ladderButton);

    // The truck's body and its sensor each enter and leave an area: the first in and the last
    // out count.
    int inRescue_ = 0;
    int inEvent_ = 0;
};

}  // namespace wheelwise
