// Spoken facts for the time in a tunnel, one list of hint volumes per vehicle kind (dump
// truck, garbage truck, bulldozer, crane, tow truck; other kinds have none). Nothing in the
// game starts them: scene events call PlayRandomFact (the last fact of a list is kept for
// PlaySpecificFact) or PlaySpecificFact. An index outside the list, or an empty entry, is
// logged and skipped.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

class UIHintVolume;

class TunnelFacts : public platform::Component {
public:
    std::vector<platform::Ref<UIHintVolume>> dtFacts, gtFacts, bzFacts, cFacts, ttFacts;

    void PlayRandomFact(VehicleType vehicle);
    void PlayRandomFact(int vehicle);  // the kind's number (for scene events)
    void PlaySpecificFact(VehicleType vehicle, int index);

    // The list of a vehicle kind, or nullptr for a kind without facts.
    [[nodiscard]] const std::vector<platform::Ref<UIHintVolume>>* facts(VehicleType vehicle) const;

private:
    void play(VehicleType vehicle, int index);
};

}  // namespace wheelwise
