// The job board scene's controller, as far as the vehicle chooser needs it: the board's one
// instance, and the hand-over of control focus between the vehicle panel and the site panel.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class SceneControllerJobBoard : public platform::Component {
public:
    // The controller of the loaded job board (empty once its scene is gone).
    static platform::Ref<SceneControllerJobBoard> instance;

    // The vehicle panel takes over / the site panel takes over. The board keeps no focus of
    // its own, so neither has anything to hand over.
    void FocusVehicle() {}
    void FocusJobSite() {}

    void awake() override { instance = this; }
};

}  // namespace wheelwise
