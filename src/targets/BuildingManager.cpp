/*
 * Marks the listed pieces as hit when a wrecking ball's body enters the area, and keeps the list
 * that pieces leave through RemovePiece; the call that empties it runs onCleared.
 */
#include "targets/BuildingManager.h"

#include <algorithm>

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "targets/BuildingPiece.h"
#include "tools/WreckingBall.h"

namespace wheelwise {

WHEELWISE_REGISTER(BuildingManager) {
    f.field("pieces", &BuildingManager::pieces);
    f.field("onCleared", &BuildingManager::onCleared);
}

void BuildingManager::onTriggerEnter2D(platform::Collider2D& other) {
    if (!componentOnBody<WreckingBall>(other)) return;
    for (const auto& ref : pieces)
        if (BuildingPiece* piece = ref.get()) piece->hasBeenHit = true;
}

void BuildingManager::RemovePiece(BuildingPiece* piece) {
    std::erase_if(pieces, [piece](const platform::Ref<BuildingPiece>& r) {
        return r.empty() || r.get() == piece;
    });
    // cleared_ is set before the event runs, so a handler that leads back into RemovePiece cannot
    // run it twice.
    if (!pieces.empty() || cleared_) return;
    cleared_ = true;
    platform::Log::info("Building cleared: " + object().path());
    onCleared.invoke();
}

}  // namespace wheelwise
