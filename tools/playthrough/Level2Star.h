// The plan for Level 2's star, from a blank save: the job board, the level, the five dump-truck
// jobs, the bulldozer's four, the helicopter's four and the fire truck's four (each vehicle
// chosen in the pause menu, as a child changes vehicle), then home to the board and its star.
#pragma once

#include <string>

#include "Pilot.h"
#include "Task.h"
#include "platform/Math.h"
#include "vehicles/VehicleType.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform
namespace wheelwise {
class FireTruck;
class HelicopterPickUp;
}  // namespace wheelwise

namespace autopilot {

class Level2Star {
public:
    Level2Star(platform::Engine& engine, Pilot& pilot);
    Task run();

private:
    void say(const std::string& what);
    Task waitForJob(int jobs, double seconds);
    [[nodiscard]] platform::Object* thing(const std::string& name) const;
    [[nodiscard]] platform::Vec2 at(const std::string& name) const;
    [[nodiscard]] bool loaded(const std::string& name) const;
    Task switchTo(platform::Vec2 button, wheelwise::VehicleType kind);

    Task loadIntoBed(const std::string& load);
    Task tip(int jobs);
    Task dumpTruck();

    Task blade();
    Task bulldozer();

    [[nodiscard]] wheelwise::HelicopterPickUp* hook() const;
    Task climbTo(float y);
    Task flyTo(float x, float y);
    Task heliDelivery(const std::string& load, float areaX, float areaY, int jobs,
                      const std::string& shot);
    Task helicopter();

    [[nodiscard]] wheelwise::FireTruck* fireTruck() const;
    // Where the nearest gravel heap on the quarry's track lies now.
    [[nodiscard]] float nearestHeap() const;
    Task hose(bool on);
    Task putOut(float from, int jobs, const std::string& shot);
    Task fireTruckJobs();

    platform::Engine& engine_;
    Pilot& p_;
};

}  // namespace autopilot
