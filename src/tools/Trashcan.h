// A trash can on a site. Standing, its body is kinematic and its solid bagBox is on. A tap
// first scares out the raccoon hiding in it (when there is one); later taps throw single
// pieces of garbage (objectInside) out at dropZone, garbageCount of them, and a piece dragged
// back onto the can goes back in (Drop). The garbage truck lifts it (the can rides on the
// arm), shakes its contents out at trashSpawnPoint over the hopper (DumpGarbage) and lets it
// fall (Fall): dynamic, upright, rotation frozen, innerCollider on, bagBox off, until it
// touches ground (a body with TerrainInfo): then it stands again and calls the callback it was
// given once.
//
// allowDumpOnce: the can gives its contents only once, and only to the truck (taps throw
// nothing out). onDumped (scene-wired) is called each time a shake gives contents, so a site
// can count emptied cans. isHeavyTrash picks the specific can sound instead of a random one.
//
// The can's Animator takes "Open" and "Close" both as flags (taps) and as triggers (the truck,
// garbage pieces). The raccoon is asked to "JumpOut" (any component of its object).
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Drawable;
}

namespace wheelwise {

class Trashcan : public platform::Component {
public:
    static constexpr int kBehindHopperOrder = -3;
    static constexpr int kFallingOrder = 19;

    platform::Ref<platform::Object> bagBox;
    int garbageCount = 2;                     // pieces taps can still throw out
    platform::Ref<platform::Object> raccoon;  // may be empty
    std::string objectInside;                 // template of a garbage piece
    platform::Ref<platform::Object> innerCollider;
    platform::Ref<platform::Object> dropZone;         // where a tapped-out piece appears
    platform::Ref<platform::Object> trashSpawnPoint;  // where shaken-out contents appear
    platform::Ref<platform::Drawable> front, back;    // only the back's order changes
    bool allowDumpOnce = false;
    bool isHeavyTrash = false;
    bool firstClick = true;
    bool clicked = false;
    bool resetToStaticWait = false;
    bool hasDumpedOnce = false;
    std::function<void()> OnTrashCanPlaced;  // called once when the falling can lands
    platform::Event onDumped;

    void KickRaccoon();
    void Fall(std::function<void()> onPlaced);
    void DumpGarbage();
    void Drop();
    void SpawnGarbage();
    void PlayAnims();

    void start() override;
    void onTouchDown() override;
    void onCollisionEnter2D(const platform::Collision2D& collision) override;

private:
    platform::Sequence Close();
    void land();
    platform::Object* spawnPiece(const platform::Ref<platform::Object>& at);
};

}  // namespace wheelwise
