/*
 * Turns trigger contacts into two timed sequences: a ball contact shows vfx for a while, and a
 * ground contact after a hit makes dust and ends the piece. hasBeenHit links the two; Hit sets it
 * here, and the BuildingManager sets it from outside.
 */
#include "targets/BuildingPiece.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "targets/BuildingManager.h"
#include "tools/WreckingBall.h"
#include "vehicles/TerrainInfo.h"

namespace wheelwise {

WHEELWISE_REGISTER(BuildingPiece) {
    f.field("vfx", &BuildingPiece::vfx);
    f.field("dustFX", &BuildingPiece::dustFX);
    f.field("hasBeenHit", &BuildingPiece::hasBeenHit);
    f.field("bMan", &BuildingPiece::bMan);
    f.op("Hit", &BuildingPiece::Hit);
}

void BuildingPiece::onTriggerEnter2D(platform::Collider2D& other) {
    // doOnce keeps a second ground contact during the wait from making another cloud or starting a
    // second removal.
    if (componentOnBody<TerrainInfo>(other) && !dustFX.empty() && !doOnce && hasBeenHit) {
        const platform::Vec2 at = object().position().xy() - platform::Vec2{0, kDustDrop};
        platform::Object* cloud = engine().instantiate(dustFX, at, 0);
        dust = cloud;
        // The cloud needs its own timer because it outlives the piece: 3 s against 1 s, both
        // counted from landing.
        if (cloud) engine().destroy(cloud, kDustLifetime);
        startSequence("PrepareToDie", PrepareToDie());
        doOnce = true;
    } else if (componentOnBody<WreckingBall>(other)) {
        Hit();
    }
}

void BuildingPiece::Hit() {
    platform::Log::info("HIIIIIT");
    platform::Object* effect = vfx.get();
    if (!effect) return;
    platform::Log::info("ACTIBOO");
    effect->setActive(true);
    hasBeenHit = true;
    startSequence("DisablePuff", DisablePuff());
}

platform::Sequence BuildingPiece::DisablePuff() {
    co_await platform::seconds(kPuffTime);
    platform::setActiveIfSet(vfx, false);
}

platform::Sequence BuildingPiece::PrepareToDie() {
    co_await platform::seconds(kRemoveAfter);
    // The piece leaves the list before it is destroyed, while the manager can still match it by
    // pointer.
    if (BuildingManager* manager = bMan.get()) manager->RemovePiece(this);
    engine().destroy(&object());
}

}  // namespace wheelwise
