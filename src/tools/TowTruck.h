// The tow truck's tool as the action button uses it: a press (tt_attach) hooks the object in
// the hook's reach, or lets go of the one in tow. The hook itself is TowHook.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class TowHook;

class TowTruck : public platform::Component {
public:
    platform::Ref<TowHook> tHook;  // the tow hook; a truck without one does nothing

    void Attach();
};

}  // namespace wheelwise
