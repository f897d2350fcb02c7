// Placed in the scenes where job information starts afresh: zeroes every site record and the
// per-vehicle counters, keeps a level total of exactly 17 (its star stays earned), and saves.
#pragma once

#include "platform/Component.h"
#include "progress/Game.h"

namespace wheelwise {

class ResetJobInfo : public platform::Component {
public:
    void start() override;
    // The reset itself; the stars and currentVehicle stay as they are.
    static void reset(Game::Profile& p);
};

}  // namespace wheelwise
