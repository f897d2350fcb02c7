// The plan for Level 4's star, from a blank save: the job board, the City and harbour card, the
// dump truck's four jobs, the bulldozer's four and the helicopter's five (each chosen in the
// pause menu), the fire truck's fire (pause menu), the crane taken by a tap on it where it is
// parked by the old house, the garbage truck's round and the tow truck's cart (pause menu),
// then home to the board and its star.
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

class Level4Star {
public:
    Level4Star(platform::Engine& engine, Pilot& pilot);
    Task run();

private:
    void say(const std::string& what);
    Task waitForJob(int jobs, double seconds);
    [[nodiscard]] platform::Object* thing(const std::string& name) const;
    [[nodiscard]] platform::Vec2 at(const std::string& name) const;
    [[nodiscard]] bool loaded(const std::string& name) const;
    [[nodiscard]] wheelwise::ActionButton* button(const std::string& root) const;
    Task switchTo(const std::string& name, wheelwise::VehicleType kind);
    Task tapParked(const std::string& root, wheelwise::VehicleType kind);

    Task loadIntoBed(const std::string& load);
    Task tip();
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
    Task fireTruckJob();
    Task crane();
    Task emptyCan(const std::string& name);
    Task garbageTruck();
    Task towTruck();

    platform::Engine& engine_;
    Pilot& p_;
};

}  // namespace autopilot
