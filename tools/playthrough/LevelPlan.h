// What every level's star run is made of, as a child plays it: from the title to the level's card
// on the job board, the level's own route (each level's plan: Level2Star, Level3Star, ...), then
// home to the board and its star. The moves a route is made of are here: looking for a load or
// a vehicle's tool, changing vehicle, loading the dump truck's bed and tipping it, the
// bulldozer's blade, the helicopter's flights, the fire truck's hose, the tow truck's hook.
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

class LevelPlan {
public:
    // `level` is the level's number (1 to 4): its card on the job board, its scene ("Level N")
    // and its counter in the progress record.
    LevelPlan(platform::Engine& engine, Pilot& pilot, int level);
    virtual ~LevelPlan() = default;
    LevelPlan(const LevelPlan&) = delete;
    LevelPlan& operator=(const LevelPlan&) = delete;

    // The whole run: the title, the chooser (the dump truck), the card, route(), home.
    Task run();

protected:
    // The level's jobs, from the moment the level shows to the last job's end.
    virtual Task route() = 0;

    // --- looking -------------------------------------------------------------------------------
    // The level's jobs done so far (its counter in the progress record).
    [[nodiscard]] int total() const;
    // A line on stderr for whoever tunes the plan (and a picture with AUTOPILOT_PEEK).
    void say(const std::string& what);
    // Waits for the level's counter to reach `jobs`, then for the job's end to pass.
    Task waitForJob(int jobs, double seconds);
    // A load of the level by its own name (other objects share names like "Stone").
    [[nodiscard]] platform::Object* thing(const std::string& name) const;
    [[nodiscard]] platform::Vec2 at(const std::string& name) const;
    [[nodiscard]] bool loaded(const std::string& name) const;
    [[nodiscard]] wheelwise::ActionButton* button(const std::string& root) const;

    // --- changing vehicle, as a child does it ------------------------------------------------
    // The pause button, then the vehicle's picture in the pause menu's row (its control's name:
    // "bulldozer").
    Task switchTo(const std::string& name, wheelwise::VehicleType kind);
    // A tap on the vehicle standing parked ("Parked" + root), when it is in view.
    Task tapParked(const std::string& root, wheelwise::VehicleType kind);
    // A tap on a vehicle's picture (the garage's "Garage/FireTruckPicture"), when it is in view.
    Task tapPicture(const std::string& path, wheelwise::VehicleType kind);
    // Drops on the screen (after water, mud) wiped off while the action button offers it.
    Task wipe(const std::string& root);

    // --- the dump truck --------------------------------------------------------------------------
    // Dragged up off the ground, over the cab, down into the bed, until it rides there.
    Task loadIntoBed(const std::string& load);
    // The screen wiped if it must be, the bed tipped, the job's end waited for, the bed down
    // again. `jobs` is the level's count
    // once the job is done (0: one more than now; a load bumped onto its place on the way may
    // have done the job already).
    Task tip(int jobs = 0);

    // --- the bulldozer -----------------------------------------------------------------------
    // The blade lowered (down) or raised, with a tap on the action button only when needed.
    Task blade(bool down);

    // --- the helicopter ------------------------------------------------------------------------
    [[nodiscard]] wheelwise::HelicopterPickUp* hook() const;
    Task climbTo(float y);
    Task flyTo(float x, float y, double seconds);
    // How a level's helicopter flies: `cruise` is the least height on the way to a load (over
    // what stands between; 0: none), `legSeconds` how long a leg may take.
    struct Flight {
        float cruise = 0;
        double legSeconds = 60;
    };
    // Over the load, down until the hook takes it, up and over to the area, down into it.
    // `jobs` as for tip().
    Task heliDelivery(const std::string& load, float areaX, float areaY, const std::string& shot,
                      int jobs = 0);
    Flight flight;

    // --- the fire truck ------------------------------------------------------------------------
    [[nodiscard]] wheelwise::FireTruck* fireTruck() const;
    Task hose(bool on);
    // The hose from `tries` places, from `from` on by `step`, until the fire is out.
    struct Hosing {
        float from = 0;
        float step = 1.5f;
        int tries = 7;
        double driveSeconds = 60;
        double waitSeconds = 8;
    };
    // `jobs` as for tip().
    Task putOut(Hosing where, const std::string& shot, int jobs = 0);

    // --- the garbage truck -----------------------------------------------------------------------
    // Past the can ("CansRound/" + name), then slowly back until the arm's reach holds it, and
    // the button lifts it; again until the can has been emptied.
    Task emptyCan(const std::string& name, const std::string& shot);

    // The ladder raised where the truck stands (once the button offers it) until the item comes
    // down; between tries the truck creeps to `retryX` (within `retryTolerance`).
    Task ladderRescue(float retryX, float retryTolerance, const std::string& shot);

    // --- the tow truck ---------------------------------------------------------------------------
    // The hook on whatever stands behind the truck, backing a little between tries.
    Task hookUp(const std::string& what);

    platform::Engine& engine_;
    Pilot& p_;

private:
    // A tap where the object `path` shows, `up` above its place, until `kind` is driven.
    Task tapVehicle(const std::string& path, float up, const std::string& what,
                    wheelwise::VehicleType kind);

    int level_;
};

}  // namespace autopilot
