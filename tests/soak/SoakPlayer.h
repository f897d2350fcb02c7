// A child at the screen, for the soak run: every fraction of a second it does something a
// child does, chosen at random from a seeded source (the same seed, the same run): taps a
// button or a control, taps anywhere, drags anywhere or drags a load, holds a slider at one
// end, taps a vehicle (a vehicle switch), presses a key or the back key. Pause, home, the
// job board's level cards and the title's start button change scenes along the way; after a
// minute or two in the level the child goes home with the back key (pause, then home), and a
// run kept away from the level for long is sent back to it, as a child picks it again.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/Math.h"

namespace platform {
class Engine;
}

namespace wheelwise {

class SoakPlayer {
public:
    SoakPlayer(platform::Engine& engine, std::uint32_t seed, std::string level);

    // Called before each frame: pushes this frame's input (the engine latches it).
    void beforeFrame(double dt);

    // What the player has done so far, by kind.
    struct Counts {
        long taps = 0, controls = 0, drags = 0, loads = 0, sliders = 0, vehicles = 0, keys = 0,
             backs = 0, leaves = 0, returns = 0;
    };
    [[nodiscard]] const Counts& counts() const noexcept { return counts_; }

private:
    void startAction();
    void tapAt(platform::Vec2 topLeft);
    void dragFrom(platform::Vec2 from, platform::Vec2 to, double seconds, double hold);
    bool tapControl();
    bool dragLoad();
    bool tapVehicle();
    [[nodiscard]] platform::Vec2 randomPoint();
    [[nodiscard]] double uniform(double lo, double hi);
    [[nodiscard]] bool onScreen(platform::Vec2 topLeft) const;

    platform::Engine& engine_;
    std::mt19937 random_;
    std::string level_;
    Counts counts_;

    double untilNext_ = 1.0;    // seconds of game time to the next action
    double awayFromLevel_ = 0;  // seconds since the level was last the scene
    double inLevel_ = 0;        // seconds in the level since it was last left
    double untilLeave_ = 0;     // seconds in the level after which the child goes home
    int leaving_ = 0;           // back presses still to make to go home
    // A pointer gesture in progress: down at `from`, moving to `to` over `moveSeconds`, then
    // held `holdSeconds`, then up.
    bool gesture_ = false;
    platform::Vec2 from_{}, to_{};
    double elapsed_ = 0, moveSeconds_ = 0, holdSeconds_ = 0;
};

}  // namespace wheelwise
