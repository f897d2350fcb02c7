// The plan for Level 3's star, from a blank save: the dump truck's four jobs (each load dragged
// into the bed and tipped onto its drop place), then from the pause menu the tow truck's jeep, the
// bulldozer's five, the fire truck's fire and painting, the cement mixer's path and the
// helicopter's four.
#pragma once

#include "LevelPlan.h"

namespace autopilot {

class Level3Star : public LevelPlan {
public:
    Level3Star(platform::Engine& engine, Pilot& pilot);

protected:
    Task route() override;

private:
    Task dumpTruck();
    Task towTruck();
    Task bulldozer();
    Task fireTruckJobs();
    Task cementMixer();
    Task helicopter();
};

}  // namespace autopilot
