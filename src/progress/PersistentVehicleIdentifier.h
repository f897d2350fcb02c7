// The small holder that outlives scene changes (found by the job board through the tag
// "Persistent"). Its values are shared by every instance.
#pragma once

#include <string>

#include "platform/Component.h"

namespace wheelwise {

class PersistentVehicleIdentifier : public platform::Component {
public:
    // Vehicle name the job board shows in its header and builds scene names from; nothing
    // assigns it, so it stays empty.
    static std::string vehicleIdentifier;
    // The job the player picked on the job board.
    static int jobNumber;
    // Kept for the job board's menus; nothing reads it.
    static std::string specificMenu;

    // Keeps its object across scene changes; a second one (the next visit of a scene that
    // holds one) removes its own object, so the first stays the only one.
    void awake() override;
};

}  // namespace wheelwise
