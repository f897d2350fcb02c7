// A level's introduction popup: 28 s after the level starts (unless the vehicle has left the
// intro area), a tutorial popup appears; a tap closes it. Unskippable popups hide the drive
// controls while they show.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class CarController2D;

class JobIntro : public platform::Component {
public:
    platform::Ref<platform::Object> tutorialCanvas;  // carries an animation controller
    platform::Ref<platform::Object> vehicleMovement;
    platform::Ref<platform::Object> actionButton;
    platform::Ref<CarController2D> vehicle;
    bool makeUnskippable = true;

    void start() override;
    void update() override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Sequence showPopup();
    void showControls(bool on);
    bool acceptTap_ = false;
};

}  // namespace wheelwise
