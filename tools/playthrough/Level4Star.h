// The plan for Level 4's star, from a blank save: the dump truck's four jobs, the bulldozer's
// four and the helicopter's five (each chosen in the pause menu), the fire truck's fire (pause
// menu), the crane taken by a tap on it where it is parked by the old house, the garbage
// truck's round and the tow truck's cart (pause menu).
#pragma once

#include <string>

#include "LevelPlan.h"

namespace autopilot {

class Level4Star : public LevelPlan {
public:
    Level4Star(platform::Engine& engine, Pilot& pilot);

protected:
    Task route() override;

private:
    Task dumpTruck();
    Task bulldozer();
    Task helicopter();
    Task crane();
    Task garbageTruck();
    Task towTruck();
};

}  // namespace autopilot
