// The plan for Level 1's star, from a blank save: the dump truck's four jobs (the crates, the
// school's bricks, the office's beam and lumber), the bulldozer's four (pause menu), the garbage
// truck (pause menu) and from it, at the garage, a tap on the fire truck's picture; the fire
// truck's four, the helicopter's four (pause menu) and the garbage truck's round (pause menu).
// The bulldozer fills the office's foundation before the fire truck and the garbage truck go
// there.
#pragma once

#include "LevelPlan.h"

namespace autopilot {

class Level1Star : public LevelPlan {
public:
    Level1Star(platform::Engine& engine, Pilot& pilot);

protected:
    Task route() override;

private:
    Task dumpTruck();
    Task bulldozer();
    Task fireTruckJobs();
    Task helicopter();
    Task garbageTruck();
};

}  // namespace autopilot
