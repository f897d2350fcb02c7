// An old building for the wrecking ball: a trigger area around a building made of loose
// pieces (BuildingPiece). When the ball comes into the area, every piece counts as hit, so
// each one that lands on the ground from then on raises dust and is removed a second later.
// Each piece takes itself off `pieces` as it goes; when the last one has gone, `onCleared`
// runs once (a site wires it to whatever ends its demolition job; this class reports no job
// itself).
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace wheelwise {

class BuildingPiece;

class BuildingManager : public platform::Component {
public:
    std::vector<platform::Ref<BuildingPiece>> pieces;
    platform::Event onCleared;

    // Takes the piece off the list (and the entries of pieces already gone).
    void RemovePiece(BuildingPiece* piece);
    [[nodiscard]] bool cleared() const noexcept { return cleared_; }

    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    bool cleared_ = false;
};

}  // namespace wheelwise
