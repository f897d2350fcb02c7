// A sign that tells a fact about the vehicle in use: touched, it starts the fact of the current
// vehicle (VehicleSwitch::currentVehicle). The crane, tow truck and cement mixer have none; a
// fact left empty says nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class NewTextBoxMessage;

class NutsandBoltsActor : public platform::Component {
public:
    platform::Ref<NewTextBoxMessage> dtFact, gtFact, bzFact, heFact, ftFact;

    // The fact for the vehicle in use, or nullptr.
    [[nodiscard]] NewTextBoxMessage* currentFact() const;

    void onTouchDown() override;
};

}  // namespace wheelwise
