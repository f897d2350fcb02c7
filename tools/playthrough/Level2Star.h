// The plan for Level 2's star, from a blank save: the five dump-truck jobs, the bulldozer's four,
// the helicopter's four and the fire truck's four (each vehicle chosen in the pause menu, as a
// child changes vehicle), then the level's own "all done" line.
#pragma once

#include "LevelPlan.h"

namespace autopilot {

class Level2Star : public LevelPlan {
public:
    Level2Star(platform::Engine& engine, Pilot& pilot);

protected:
    Task route() override;

private:
    Task dumpTruck();
    Task bulldozer();
    Task helicopter();
    // Where the nearest gravel heap on the quarry's track lies now.
    [[nodiscard]] float nearestHeap() const;
    Task fireTruckJobs();
};

}  // namespace autopilot
