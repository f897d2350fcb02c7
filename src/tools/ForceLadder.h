// A trigger area on a site: a fire truck that drives in gets its hose button back (no light).
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class ForceLadder : public platform::Component {
public:
    void onTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
