// The trigger area inside a truck's cargo bed.
//
// On the dump truck (and any truck but the garbage truck) it carries what the player loads:
// a collectible that comes into the area becomes a child of the bed object `dt`, is marked
// loaded, goes on the carried layer (14; tree logs stay on 26; a load a finger holds goes on it
// once let go, so it does not catch on the rails while held) and, logs excepted, is listed
// in the level's PhysicsManager so a teleport freezes it with the truck. A cow loaded into the
// dump truck says one of the level's cow remarks. With `arrowIndicators` set, loading an
// object of a job site points the screen-edge arrow towards that site. Leaving the area undoes
// all of it: back to the scene root, layer 13 (26 for logs; 11 stays 11), unlisted.
//
// While the bed is shut, a load riding in it is held to the bed's motion: each physics step
// takes most of its speed relative to the bed away (and gives it to the bed), like a load
// strapped down on a soft mat. Bumps and jumps at full speed then no longer throw it out over
// the walls or let it slide out the back; a tipped bed (the truck's HingeController2D open)
// lets its loads slide freely, and a load a finger holds is left to the finger. `rails` (may be
// empty) is an object with colliders above the bed's walls that only riding loads meet: it is
// on while the bed is shut and off while it is tipped, like the tailgate.
//
// On the garbage truck it is the hopper: every collectible that falls in is swallowed
// (destroyed) with a puff of dust; pieces marked gtTextDisplay are counted for the job text.
// The first such piece with a gtCount above 0 starts the count (gtCount − 1 still to come)
// and says nothing; later pieces of that kind count down while more than one is awaited;
// every other piece (and the pieces once the count is done) plays a random job line.
//
// On the bulldozer it sits on the blade's scoop (`dt` the scoop): what the lowered blade
// gathers rides as the scoop's children, which is how a tunnel's mouths find the bulldozer's
// load (TunnelAntiStuck). It takes loads only while the blade is lowered, also one already
// lying in the area when the blade comes down; raising the blade lets them go (bzScoop).
//
// Needs: `vehicle` (the truck's drive controller; without it the bed does nothing), `dt`
// (without it loads are not attached), the level's object tagged "PhysicsManager" (optional).
// `gtText` is the object with the garbage truck's job texts: it is asked to "PlayRandom".
// `arrowIndicators` is the object with the screen-edge arrow: its Animator gets the triggers
// "right" / "left" and its component the calls "SetSkip" and "SetIsRight" (bool).
#pragma once

#include <vector>

#include "jobs/Collectible.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class Bulldozer;
class CarController2D;
class PhysicsManager;

class DumpTruckBed : public platform::Component {
public:
    platform::Ref<platform::Object> dt;               // loads ride as its children
    platform::Ref<platform::Object> arrowIndicators;  // may be empty
    platform::Ref<CarController2D> vehicle;
    platform::Ref<platform::Object> gtText;  // may be empty: the garbage truck's job texts
    platform::Ref<platform::Object> rails;   // may be empty: on while the bed is shut
    platform::Ref<PhysicsManager> pManager;  // found at the first update

    ObjectType toTrack = ObjectType::nonspecific;  // the garbage kind being counted
    int gtTrackCount = 0;                          // pieces of it still awaited

    // How fast a riding load's speed relative to the shut bed dies away (per second).
    static constexpr float kRideDamping = 8;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerStay2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    void swallow(Collectible& piece);
    void load(Collectible& load);
    void pointArrow(const Collectible& load);
    [[nodiscard]] bool bedShut() const;
    [[nodiscard]] bool bladeRaised() const;
    [[nodiscard]] bool riding(const Collectible& c) const;

    std::vector<platform::Ref<Collectible>> riding_;  // loads in the area now
    platform::Ref<Bulldozer> dozer_;                  // on a bulldozer's scoop: its blade
    bool railsOn_ = true;
};

}  // namespace wheelwise
