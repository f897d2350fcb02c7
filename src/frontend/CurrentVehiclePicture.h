// Shows the picture of the vehicle chosen last (the progress record's currentVehicle) on a
// UI image: the job board's vehicle button, so a child sees which vehicle will drive.
// Follows the choice as it changes; costs one comparison a frame.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIImage;
}

namespace wheelwise {

class CurrentVehiclePicture : public platform::Component {
public:
    platform::Ref<platform::UIImage> image;  // empty: the one on this object
    std::vector<std::string> pictures;       // by vehicle kind, 0 dump truck ... 7 fire truck

    void update() override;

private:
    int shown_ = -1;
};

}  // namespace wheelwise
