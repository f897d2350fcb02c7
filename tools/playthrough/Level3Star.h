// The plan for Level 3's star, from a blank save: the job board, the Old and new card, the dump
// truck's four jobs (it bumps each load onto its drop place), then from the pause menu the tow
// truck's jeep, the bulldozer's five, the fire truck's fire and painting, the cement mixer's
// path and the helicopter's four, then home to the board and its star.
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
class ActionButton;
class FireTruck;
class HelicopterPickUp;
}  // namespace wheelwise

namespace autopilot {

class Level3Star {
public:
    Level3Star(platform::Engine& engine, Pilot& pilot);
    Task run();

private:
    void say(const std::string& what);
    Task waitForJob(int jobs, double seconds);
    [[nodiscard]] platform::Object* thing(const std::string& name) const;
    [[nodiscard]] platform::Vec2 at(const std::string& name) const;
    [[nodiscard]] bool loaded(const std::string& name) const;
    [[nodiscard]] wheelwise::ActionButton* button(const std::string& root) const;
    Task switchTo(const std::string& name, wheelwise::VehicleType kind);

    Task dumpTruck();

    Task blade(bool down);
    Task bulldozer();

    [[nodiscard]] wheelwise::HelicopterPickUp* hook() const;
    Task climbTo(float y);
    Task flyTo(float x, float y);
    Task heliDelivery(const std::string& load, float areaX, float areaY, const std::string& shot);
    Task helicopter();

    [[nodiscard]] wheelwise::FireTruck* fireTruck() const;
    Task hose(bool on);
    Task fireTruckJobs();
    Task cementMixer();
    Task towTruck();

    platform::Engine& engine_;
    Pilot& p_;
};

}  // namespace autopilot
