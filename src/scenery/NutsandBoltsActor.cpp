/*
 * Maps the vehicle in use to one of five text boxes and starts it on a fresh touch. The vehicle is
 * read from VehicleSwitch's static state at the moment of the touch, so a switch of vehicle needs
 * no notice here.
 */
#include "scenery/NutsandBoltsActor.h"

#include "dialogue/NewTextBoxMessage.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "scenery/TouchRule.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(NutsandBoltsActor) {
    f.field("dtFact", &NutsandBoltsActor::dtFact);
    f.field("gtFact", &NutsandBoltsActor::gtFact);
    f.field("bzFact", &NutsandBoltsActor::bzFact);
    f.field("heFact", &NutsandBoltsActor::heFact);
    f.field("ftFact", &NutsandBoltsActor::ftFact);
}

NewTextBoxMessage* NutsandBoltsActor::currentFact() const {
    switch (VehicleSwitch::currentVehicle) {
        case VehicleType::dumptruck:
            return dtFact.get();
        case VehicleType::garbagetruck:
            return gtFact.get();
        case VehicleType::bulldozer:
            return bzFact.get();
        case VehicleType::helicopter:
            return heFact.get();
        case VehicleType::firetruck:
            return ftFact.get();
        // A vehicle type added later also lands here and stays silent until it gets a field and a
        // case.
        default:
            return nullptr;
    }
}

void NutsandBoltsActor::onTouchDown() {
    if (!touchBegan(engine().input())) return;
    // Null covers both a vehicle without a fact and a reference left empty.
    if (NewTextBoxMessage* fact = currentFact()) fact->StartTextBox();
}

}  // namespace wheelwise
