// One loose piece of an old building (a BuildingManager's). Its trigger area, a little larger
// than the piece, learns what it meets:
//   - the wrecking ball: Hit(). A piece with a hit effect (`vfx`) shows it for 1 s and counts
//     as hit; one without counts as hit only once the ball enters the building's area;
//   - the ground (a body with TerrainInfo), once the piece counts as hit: a dust cloud from
//     `dustFX` (a template) 1.5 units below the piece, and the piece is removed 1 s later.
//     That happens once per piece; a piece without dustFX is never removed, and one that
//     lands before the building was hit stays where it fell.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class BuildingManager;

class BuildingPiece : public platform::Component {
public:
    static constexpr float kDustDrop = 1.5f;   // units below the piece the dust is made
    static constexpr float kRemoveAfter = 1;   // seconds from landing to removal
    static constexpr float kPuffTime = 1;      // seconds the hit effect shows
    static constexpr float kDustLifetime = 3;  // seconds before a dust cloud is cleared away

    platform::Ref<platform::Object> vfx;  // may be empty
    std::string dustFX;                   // template of the dust cloud; may be empty
    bool hasBeenHit = false;
    platform::Ref<BuildingManager> bMan;
    platform::Ref<platform::Object> dust;
    bool doOnce = false;

    void Hit();

    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence PrepareToDie();
    platform::Sequence DisablePuff();
};

}  // namespace wheelwise
