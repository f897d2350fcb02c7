// The job board scene's controller: the board's one `instance`, its two panels (the vehicle
// chooser and the sites), and the hand-over of the control focus between them, so a
// keyboard or gamepad player always has a control to move from.
//
// It also makes sure the progress record has been read before anything on the board writes
// it (the board can be the first scene of a run: `--scene "Job Board"`).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
class UIButton;
}  // namespace platform

namespace wheelwise {

class SceneControllerJobBoard : public platform::Component {
public:
    // The controller of the loaded job board (empty once its scene is gone).
    static platform::Ref<SceneControllerJobBoard> instance;

    platform::Ref<platform::Selectable> buttonVehicle;  // first control of the vehicle chooser
    platform::Ref<platform::Selectable> buttonJobSite;  // first control of the site panel
    platform::Ref<platform::Object> vehicleSelection;   // the vehicle chooser panel
    platform::Ref<platform::UIButton> buttonBackVehicles, buttonBackJobs;

    // Shows the vehicle chooser again (the site panel's vehicle button).
    void BackToVehicles();
    // The vehicle chooser / the site panel takes over: the focus goes to its first control.
    void FocusVehicle();
    void FocusJobSite();

    void awake() override;
};

}  // namespace wheelwise
