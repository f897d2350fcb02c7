// The lines the garbage truck's hopper says as garbage falls in (DumpTruckBed calls
// PlayRandom): one of `text` at random, never the last of two or more (with one, that one).
// An empty list, or an empty entry drawn, is logged and says nothing.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class NewTextBoxMessage;

class GarbageTruckJobText : public platform::Component {
public:
    std::vector<platform::Ref<NewTextBoxMessage>> text;

    void PlayRandom();
};

}  // namespace wheelwise
