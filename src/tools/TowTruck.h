// The tow truck's tool as the action button uses it: a press hooks the object in reach or
// lets go of the one in tow. The hook is its own component; the truck asks it through the
// operation it registers ("ManageHook").
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class TowTruck : public platform::Component {
public:
    platform::Ref<platform::Object> tHook;  // the tow hook

    void Attach();
};

}  // namespace wheelwise
