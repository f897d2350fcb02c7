/*
 * Picks a hint volume from the list of a vehicle kind and starts its text box. Both public calls
 * look the list up through facts, check it and the index, and hand over to play, which does the
 * actual start.
 */
#include "jobs/TunnelFacts.h"

#include <string>

#include "dialogue/UIHintVolume.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(TunnelFacts) {
    f.field("dtFacts", &TunnelFacts::dtFacts);
    f.field("gtFacts", &TunnelFacts::gtFacts);
    f.field("bzFacts", &TunnelFacts::bzFacts);
    f.field("cFacts", &TunnelFacts::cFacts);
    f.field("ttFacts", &TunnelFacts::ttFacts);
    // Scene events pass the vehicle kind's number.
    f.op("PlayRandomFact", static_cast<void (TunnelFacts::*)(int)>(&TunnelFacts::PlayRandomFact));
}

const std::vector<platform::Ref<UIHintVolume>>* TunnelFacts::facts(VehicleType vehicle) const {
    switch (vehicle) {
        case VehicleType::dumptruck:
            return &dtFacts;
        case VehicleType::garbagetruck:
            return &gtFacts;
        case VehicleType::bulldozer:
            return &bzFacts;
        case VehicleType::crane:
            return &cFacts;
        case VehicleType::towtruck:
            return &ttFacts;
        default:
            return nullptr;
    }
}

// A number that matches none of the listed kinds ends in the default case of facts, so nothing is
// played.
void TunnelFacts::PlayRandomFact(int vehicle) {
    PlayRandomFact(static_cast<VehicleType>(vehicle));
}

void TunnelFacts::PlayRandomFact(VehicleType vehicle) {
    const auto* list = facts(vehicle);
    if (!list || list->empty()) return;
    // The last fact is never picked at random (a one-fact list still gives its only fact).
    const int count = static_cast<int>(list->size());
    // The upper bound is exclusive: four facts give the range 0 to 3 and so index 0, 1 or 2, while
    // a single fact gives 0 to 1 and so index 0.
    play(vehicle, engine().randomRange(0, count > 1 ? count - 1 : 1));
}

void TunnelFacts::PlaySpecificFact(VehicleType vehicle, int index) {
    const auto* list = facts(vehicle);
    if (!list) return;
    if (index < 0) {
        platform::Log::warning("TunnelFacts: no fact " + std::to_string(index));
        return;
    }
    // The size is cast before the subtraction, so an empty list gives -1 and no index passes.
    if (index <= static_cast<int>(list->size()) - 1) play(vehicle, index);
}

// Callers must have checked that the kind has a list and that the index lies inside it; neither is
// tested again here.
void TunnelFacts::play(VehicleType vehicle, int index) {
    const auto& list = *facts(vehicle);
    if (UIHintVolume* fact = list[static_cast<std::size_t>(index)].get()) {
        fact->StartTextBox();
    } else {
        platform::Log::warning("TunnelFacts: fact " + std::to_string(index) + " of " +
                               object().path() + " is empty");
    }
}

}  // namespace wheelwise
