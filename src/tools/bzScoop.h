// The trigger area on the bulldozer's blade. While the blade is lowered, a collectible in the
// area counts as carried: it goes on layer 14 (tree logs stay on 26), which the wheels do not
// catch on. ReleaseChildren drops what the scoop holds as children: logs on 26, the rest on
// the ground layer (11), and unparented. (Keep the scoop's object free of other children:
// drawings below it would be dropped too.)
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class Bulldozer;

class bzScoop : public platform::Component {
public:
    platform::Ref<Bulldozer> dozer;

    void ReleaseChildren();

    void onTriggerStay2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
