// The end of a drop animation (a puff, a splash): its last event hides the object.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class DropAnim : public platform::Component {
public:
    void Disable();
};

}  // namespace wheelwise
