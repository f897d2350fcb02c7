#include "vehicles/CarController2D.h"

#include "dialogue/NewTextBoxMessage.h"
#include "platform/ComponentRegistry.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(CarController2D) {
    f.field("Enabled", &CarController2D::Enabled);
    f.field("isHelicopter", &CarController2D::isHelicopter);
    f.field("actionButton", &CarController2D::actionButton);
    f.field("destinationHint", &CarController2D::destinationHint);
    f.field("vehicleControls", &CarController2D::vehicleControls);
    f.field("vehicleControlsVert", &CarController2D::vehicleControlsVert);
    f.field("actionButtonControls", &CarController2D::actionButtonControls);
    f.field("tapControls", &CarController2D::tapControls);
    f.field("tunnelHitbox", &CarController2D::tunnelHitbox);
    f.field("vehicleID", &CarController2D::vehicleID);
    f.field("vehicleIntro", &CarController2D::vehicleIntro);
    f.field("vehicleDone", &CarController2D::vehicleDone);
}

void CarController2D::onEnable() { VehicleSwitch::currentVehicle = vehicleID; }

}  // namespace wheelwise
