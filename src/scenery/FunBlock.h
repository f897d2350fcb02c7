// A toy block that makes the narrator speak: a touch asks the level for a block remark
// (AudioCueController's blockCues, not forced, so at most one every 15 s).
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class FunBlock : public platform::Component {
public:
    void onTouchDown() override;
};

}  // namespace wheelwise
