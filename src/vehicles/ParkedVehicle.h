// A level's vehicle standing parked where it was left, for a child to tap and take: `parked`
// is the vehicle's drawing with its tap area and BackVehicle (same `id`), shown while any other
// vehicle is driven. Whenever the driven vehicle changes (VehicleSwitch::currentVehicle) it
// is hidden if its vehicle is now the one driven; else it is shown where that vehicle's body
// (`vehicle`) stands: as the body was left once it has been driven, on the ground below it
// (restHeight above the ground, level) before that and always for a flying vehicle (`land`).
// The check is one comparison a frame; the ground is looked for only when it is shown.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace platform {
class Object;
}

namespace wheelwise {

class ParkedVehicle : public platform::Component {
public:
    platform::Ref<platform::Object> vehicle;  // the vehicle's body
    platform::Ref<platform::Object> parked;   // its parked picture, the tap on it
    int id = 0;                               // the vehicle kind it stands for
    float restHeight = 1.2f;                  // the body above the ground, standing still
    bool land = false;                        // a helicopter: parked on the ground below it

    // Shows or hides the picture for the vehicle driven now.
    void Refresh();

    void update() override;

private:
    bool placeOnGround(platform::Object& at, platform::Object& body);

    bool seen_ = false;
    VehicleType last_ = VehicleType::alltruck;
    bool driven_ = false;  // its vehicle has been driven in this level
};

}  // namespace wheelwise
